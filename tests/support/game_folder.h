#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace vanteris::test {

// A fresh game folder, with SAVE\AUTO and TMP, and an empty media root, for as long as the object lives.
class GameFolder {
public:
    GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;
    ~GameFolder();

    // The system's path of the game folder.
    const std::string& Path() const { return path_; }

    // Names are relative to the game folder; missing folders are created.
    void Write(std::string_view name, ByteView bytes) const;
    void Write(std::string_view name, std::string_view text) const { Write(name, AsBytes(text)); }
    void WriteMedia(std::string_view name, std::string_view text) const;
    // The baked data set becomes the media root, which must then not be written to.
    void UseShippedData() const;
    // Empty for a missing file.
    std::string Read(std::string_view name) const;

private:
    std::string root_;
    std::string path_;
};

}  // namespace vanteris::test
