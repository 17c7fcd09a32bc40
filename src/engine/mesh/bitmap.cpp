/*
 * Decodes a .bmp file in memory into colours, top row first. `ReadBitmap` checks the header
 * fields, reads the palette behind them, takes the rows as one block and passes each pixel to
 * `PixelOfRow`. Failures of the reader are checked after the rows are taken and before any pixel
 * is decoded.
 */
#include "engine/mesh/bitmap.h"

#include <algorithm>
#include <array>

namespace vanteris {
namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t SmallestInfoHeader = 40;
constexpr int LargestSide = 4096;
constexpr std::array Depths = {1, 4, 8, 16, 24, 32};

Rgb ReadBlueGreenRed(ByteReader& reader) {
    Rgb colour;
    for (auto component : {&Rgb::blue, &Rgb::green, &Rgb::red}) colour.*component = reader.U8();
    return colour;
}

// A table shorter than its depth allows is completed with black.
std::vector<Rgb> CreatePaletteFromDib(ByteReader& reader, int depth, std::size_t used) {
    if (depth > 8) return {};
    std::vector<Rgb> palette(std::size_t{1} << depth);
    // More colours than the depth can index fail the file. A count of 0 means a full table, 256
    // entries at depth 8.
    if (used > palette.size()) reader.Fail();
    for (std::size_t i = 0; reader.Ok() && i < (used == 0 ? palette.size() : used); ++i) {
        palette[i] = ReadBlueGreenRed(reader);
        reader.Padding(1);
    }
    return palette;
}

Rgb PixelOfRow(ByteView row, int x, int depth, const std::vector<Rgb>& palette) {
    const int bit = x * depth;
    ByteReader reader(row.subspan(bit / 8));
    // The leftmost pixel has the highest bits: at depth 4, x 3 starts at bit 12, so byte 1 is
    // shifted by 0 and masked with 15. The mask also keeps the index inside the palette.
    if (depth <= 8) return palette[reader.U8() >> (8 - depth - bit % 8) & (palette.size() - 1)];
    if (depth > 16) return ReadBlueGreenRed(reader);
    const Levels levels = Unpack(reader.U16());
    return {levels.red << 3, levels.green << 3, levels.blue << 3};
}

}  // namespace

std::optional<Bitmap> ReadBitmap(ByteView file) {
    ByteReader reader(file);
    if (AsText(reader.Take(2)) != "BM") return std::nullopt;
    reader.Padding(8);
    const std::size_t pixelOffset = reader.U32();
    const std::size_t infoSize = reader.U32();
    const int width = reader.I32();
    const int signedHeight = reader.I32();  // negative when the top row comes first
    reader.Padding(2);
    const int depth = reader.U16();
    const bool compressed = reader.U32() != 0;
    reader.Padding(12);
    const std::size_t coloursUsed = reader.U32();
    if (infoSize < SmallestInfoHeader || compressed || std::ranges::count(Depths, depth) == 0)
        return std::nullopt;
    // Bounding the sides keeps `std::abs` and the row size computation free of overflow.
    if (width < 1 || width > LargestSide || signedHeight < -LargestSide || signedHeight > LargestSide ||
        signedHeight == 0) {
        return std::nullopt;
    }

    // The info header may be longer than 40 bytes, and the palette starts where it ends.
    reader.Seek(FileHeaderSize + infoSize);
    const std::vector<Rgb> palette = CreatePaletteFromDib(reader, depth, coloursUsed);
    Bitmap bitmap{width, std::abs(signedHeight), depth};
    // Rows are padded to four bytes: 5 pixels of 24 bits take 120 bits, hence 16 bytes.
    const std::size_t rowSize = static_cast<std::size_t>(width * depth + 31) / 32 * 4;
    reader.Seek(pixelOffset);
    const ByteView rows = reader.Take(rowSize * bitmap.height);
    if (!reader.Ok()) return std::nullopt;

    for (int y = 0; y < bitmap.height; ++y) {
        // With a positive height the bottom row comes first, so the top one of 3 is row 2 in the
        // block.
        const ByteView row = rows.subspan(rowSize * (signedHeight < 0 ? y : bitmap.height - 1 - y), rowSize);
        for (int x = 0; x < width; ++x) bitmap.pixels.push_back(PixelOfRow(row, x, depth, palette));
    }
    return bitmap;
}

}  // namespace vanteris
