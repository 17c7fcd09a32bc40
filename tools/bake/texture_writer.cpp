/*
 * Lays out an uncompressed 8-bit TGA with a 24-bit palette, in the order the format fixes. The
 * overload for a picture chooses one palette for all its shades, turns each shade into an index
 * and passes them on to the overload for texels.
 */
#include "bake/texture_writer.h"

namespace vanteris::bake {

Bytes WriteTexture(int width, ByteView texels, std::span<const Rgba> palette) {
    constexpr int ColourMapped = 1;
    constexpr int TopRowFirst = 0x20;
    if (width <= 0 || width % 4 != 0) throw BakeError("a texture's width is a multiple of 4");
    ByteWriter file;
    file.Int8(0);  // No identification.
    file.Int8(true);
    file.Int8(ColourMapped);
    file.Int16(0);  // The palette: its first index, its length and the bits of an entry.
    file.Int16(PaletteSize);
    file.Int8(24);
    file.Int32(0);  // The origin.
    file.Int16(width);
    // The height follows from the texels: 131072 of them at a width of 512 make 256 rows.
    file.Int16(texels.size() / width);
    file.Int8(8);
    file.Int8(TopRowFirst);
    for (std::size_t index = 0; index < PaletteSize; ++index) {
        // The header announces PaletteSize entries, so a short palette is filled up; otherwise
        // texels would be read as colours.
        const Rgba colour = index < palette.size() ? palette[index] : Rgba{};
        // TGA stores blue first.
        file.Append(Bytes{colour.b, colour.g, colour.r});
    }
    file.Append(texels);
    return file.Release();
}

Bytes WriteTexture(const Image& image, Dither dither) {
    const std::vector<Shade> shades = ToShades(image, dither);
    const Palette palette = ChoosePalette(shades);
    PaletteMatcher matcher(palette);
    Bytes texels;
    for (const Shade& shade : shades) texels.push_back(matcher.Index(shade));
    std::vector<Rgba> colours;
    for (std::uint16_t entry : palette) colours.push_back(FromRgb555(entry));
    return WriteTexture(image.width, texels, colours);
}

}  // namespace vanteris::bake
