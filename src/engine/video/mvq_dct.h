#pragma once

// DCT blocks. Later frames copy these pixels, so every rounding here is part of the format.

#include <array>
#include <cstdint>

#include "engine/video/mvq_format.h"

namespace vanteris {

constexpr int MvqBlockArea = MvqBlockSide * MvqBlockSide;
constexpr int MvqComponents = 3;  // Y, Cb, Cr

// Row by row.
using MvqPlane = std::array<std::int32_t, MvqBlockArea>;

// The place in a plane of each coefficient of the stream.
constexpr std::array<std::uint8_t, MvqBlockArea> MvqZigzag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// A tiny value (1, 2, -2, -1) takes half a nibble, a small one (1..8, -8..-1) a nibble.
enum MvqToken {
    MvqTokenEnd,
    MvqTokenSkipFive,
    MvqTokenSkipThenUnit,  // six tokens: skip 1, 2 or 3, then +1 or -1
    MvqTokenSkipThenTiny = 8,
    MvqTokenSkipThenSmall,
    MvqTokenTwoTiny,
    MvqTokenOneSmall,
    MvqTokenTwoSmall,
    MvqTokenThreeSmall,
    MvqTokenSkipOne,
    MvqTokenByte,
};

// What a stored value is multiplied by, for each component and place in the plane.
using MvqQuantTables = std::array<MvqPlane, MvqComponents>;
// The quality is brought into 1..100.
MvqQuantTables MvqBuildQuantTables(int quality);

// In place; gives sixteen times the samples. The two orders round differently.
enum class MvqPassOrder { ColumnsFirst, RowsFirst };
void MvqIdct8x8(MvqPlane& plane, MvqPassOrder order);

enum class MvqPixelFormat { Rgb555, Rgb565 };
using MvqBlockPixels = std::array<std::uint16_t, MvqBlockArea>;

// False when the coefficients run out or leave the block.
bool MvqDecodeDctBlock(MvqNibbleReader& nibbles, const MvqQuantTables& quant, MvqPixelFormat format,
                       MvqBlockPixels& pixels);

}  // namespace vanteris
