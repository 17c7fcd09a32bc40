/*
 * Reads 8-bit paletted TGA pictures into palette and texels, and writes a screen frame as an
 * uncompressed 24-bit TGA. Both directions go by fixed header offsets, and the reader expects the
 * palette directly after the header.
 */
#include "engine/tga.h"

#include <algorithm>

#include "base/files.h"
#include "engine/blend.h"

namespace vanteris {
namespace {

constexpr std::size_t TypeOffset = 2;
constexpr std::size_t SizeOffset = 12;
constexpr std::size_t HeaderBytes = 18;
constexpr int TrueColourType = 2;

}  // namespace

std::optional<IndexedImage> ReadTga(ByteView file) {
    ByteReader reader(file);
    reader.Seek(SizeOffset);
    // Braces evaluate from left to right, so the width is read before the height.
    IndexedImage image = {reader.U16(), reader.U16()};
    const int depth = reader.U8();
    reader.Seek(HeaderBytes);
    const std::size_t texelCount = static_cast<std::size_t>(image.width) * image.height;
    // Comparing with the file's size also bounds the allocation below. The test leaves out header
    // and palette: a 256 x 256 picture passes with 65536 bytes, and its last 786 texels stay zero.
    if (!reader.Ok() || depth != 8 || texelCount == 0 || file.size() < texelCount) return std::nullopt;

    // What a file of that size still lacks reads as zeros.
    for (Pixel& entry : image.palette) {
        const int blue = reader.U8();
        const int green = reader.U8();
        const int red = reader.U8();
        entry = RgbToPixel({red, green, blue});
    }
    image.texels.resize(texelCount);
    std::ranges::copy(reader.Take(std::min(texelCount, reader.Remaining())), image.texels.begin());
    return image;
}

bool SaveScreenshotTga(std::string_view name, const ScreenBuffer& frame) {
    ByteWriter writer;
    writer.Padding(TypeOffset);
    writer.Int8(TrueColourType);
    writer.Padding(SizeOffset - writer.Position());
    writer.Int16(ScreenWidth);
    writer.Int16(ScreenHeight);
    writer.Int8(24);
    writer.Padding(HeaderBytes - writer.Position());
    // TGA stores the bottom row first by default.
    for (int y = ScreenHeight - 1; y >= 0; --y) {
        for (Pixel pixel : frame.Row(y)) {
            const Levels c = Unpack(pixel);
            // Colours go out as blue, green, red; a level of 31 becomes 248.
            for (int component : {c.blue, c.green, c.red}) writer.Int8(component << 3);
        }
    }
    return FileWriteData(name, writer.Written());
}

}  // namespace vanteris
