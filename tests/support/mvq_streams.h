#pragma once

// Assembles mvq frames and files by hand, without the baker's writer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace vanteris::test {

constexpr int MvqBlocks = 4800;

// Spaces in the texts are ignored. Nothing follows the last stream, so reading too far shows.
struct MvqStreams {
    int quality = 100;
    std::string modes;  // binary digits
    std::vector<int> motionWords;
    Bytes indices;
    std::string nibbles;  // hexadecimal digits

    // The data of a video sub-chunk.
    Bytes Frame() const;
};

std::string Repeated(std::string_view text, int count);
Bytes PackNibbles(std::string_view digits);

// An intra frame all of one grey, of a level from 0 to 30.
Bytes GreyMvqFrame(int level);

struct MvqChunk {
    Bytes video;
    std::optional<Bytes> overlay;
};
Bytes MvqFile(const std::vector<MvqChunk>& chunks);

}  // namespace vanteris::test
