#pragma once

#include <optional>
#include <vector>

#include "base/bytes.h"
#include "engine/blend.h"

namespace vanteris {

struct Bitmap {
    int width = 0;
    int height = 0;
    int depth = 0;            // bits a pixel in its file
    std::vector<Rgb> pixels;  // top row first
};

// From an uncompressed .bmp file of 1, 4, 8, 16, 24 or 32 bits a pixel. Nothing for any other, or a damaged
// one.
std::optional<Bitmap> ReadBitmap(ByteView file);

}  // namespace vanteris
