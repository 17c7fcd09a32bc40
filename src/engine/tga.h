#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "engine/display.h"

namespace vanteris {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::array<Pixel, 256> palette{};
    std::vector<std::uint8_t> texels;  // row by row, in the file's order
};

// Only 8-bit colour-mapped pictures are read (docs/formats/texture.md).
std::optional<IndexedImage> ReadTga(ByteView file);

// Writes the frame as a 24-bit data file.
bool SaveScreenshotTga(std::string_view name, const ScreenBuffer& frame);

}  // namespace vanteris
