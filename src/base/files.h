#pragma once

// The file layer. Paths are game paths: backslashes, any case. Nothing here aborts; a failure sets the
// platform's last error and, at a trace level above 0, shows it in a box.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"

namespace vanteris {

// Shows the text, if any, above the description of the last error, which it returns.
int FileShowError(std::string_view caption, std::optional<std::string_view> text = std::nullopt);

enum class FileMode {
    Read = 1,
    Write,      // creates or truncates
    Append,     // creates or keeps
    ReadWrite,  // must exist
};

// An open file. It closes itself; `FileClose` is for the writer who needs to know that closing worked.
class File {
public:
    explicit File(int descriptor) : descriptor_(descriptor) {}
    File(File&& other) noexcept : descriptor_(other.Release()) {}
    File& operator=(File&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~File();

    int Descriptor() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

std::optional<File> FileOpen(std::string_view path, FileMode mode = FileMode::Read);
std::optional<std::size_t> FileGetLen(const File& file);
bool FileWrite(File& file, ByteView bytes);
bool FileClose(File& file);
// The count read, short at the end of the file. Keeps the sound served meanwhile, but never pumps: no
// read lasts long enough to be worth the player's waiting clicks and keys.
std::optional<std::size_t> FileRead(File& file, std::span<std::uint8_t> buffer);
// The same at a given offset, but it serves nothing and touches nothing shared: for the sound itself.
std::optional<std::size_t> FileReadAt(const File& file, std::size_t offset, std::span<std::uint8_t> buffer);
// Both give the new position.
std::optional<std::size_t> FileMoveIn(File& file, std::int64_t offset);
std::optional<std::size_t> FileMoveBy(File& file, std::int64_t delta);

// False at the end of the file.
bool FileSkipLineEnds(File& file);
// The next line that is not empty; one longer than `capacity` - 1 characters comes in pieces.
constexpr std::size_t DefaultLineCapacity = 5000;
std::optional<std::string> FileReadLine(File& file, std::size_t capacity = DefaultLineCapacity);

// True for a folder too.
bool FileExists(std::string_view path);
// True when the file is gone, or never was.
bool FileDelete(std::string_view path);
// The destination is replaced in one step, or left as it was.
bool FileCopy(std::string_view source, std::string_view destination, bool failIfExists = false);

// No file of the game comes near this; a larger one is refused rather than allocated for.
constexpr std::size_t LargestFile = std::size_t{512} << 20;
std::optional<Bytes> FileReadAll(std::string_view path, std::size_t limit = LargestFile);
// Writes aside, flushes and renames: whatever happens, the path holds the old content or the new.
bool FileReplace(std::string_view path, ByteView bytes);
bool FileAppend(std::string_view path, ByteView bytes);

// Data files are named relative to the data folder, which is, file by file, the game folder when the file
// is there and else the media root.

// The folder of the data file named last, with its backslash.
extern std::string szPrefixeData;
void FileSetDataPrefix(std::string_view name);
// Sets the prefix and gives the full path.
std::string DataPath(std::string_view name);
// The full path of a file in the game folder, where the game writes.
std::string GamePath(std::string_view name);

std::optional<Bytes> FileReadData(std::string_view name, std::size_t limit = LargestFile);
// Every line that `FileReadLine` gives.
std::optional<std::vector<std::string>> FileReadDataLines(std::string_view name,
                                                          std::size_t capacity = DefaultLineCapacity);
bool FileWriteData(std::string_view name, ByteView bytes);
// 0 for a missing file.
std::size_t FileGetDataLen(std::string_view name);

}  // namespace vanteris
