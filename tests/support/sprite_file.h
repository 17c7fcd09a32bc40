#pragma once

// Sprite files put together by hand, independently of the baker.

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace vanteris::test {

struct FrameBytes {
    int width = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<Bytes> rows;  // already in the file's encoding
};

// Where the flags ask for a palette, its entry i is the pixel i x 0x0401 for i up to 31: i levels of red and
// blue.
Bytes SpriteFile(std::uint16_t flags, const std::vector<FrameBytes>& frames);

}  // namespace vanteris::test
