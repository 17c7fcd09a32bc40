/*
 * Packs frames into the bytes of a sprite: flags, a palette where the format has one, the number
 * of frames, a table of frame offsets, then the frames. A frame holds its size, its hot spot, a
 * table of row offsets and rows cut into runs of clear, opaque or blended pixels. An offset is
 * known only once the data before it is written, so tables are reserved first and patched later.
 * The constructor of the writer puts down the header, and `Write` then adds the rest and gives the
 * bytes away, so a writer serves for one sprite.
 */
#include "bake/sprite_writer.h"

#include <algorithm>
#include <utility>

namespace vanteris::bake {
namespace {

// The low six bits of a run's first byte hold its length, below the two bits that `RunKind` takes.
constexpr std::size_t LongestRun = 63;
enum RunKind { ClearRun = 0x00, OpaqueRun = 0x40, BlendRun = 0x80 };

int Flags(SpriteFormat format) {
    switch (format) {
        case SpriteFormat::Colour: return 0xB0;
        case SpriteFormat::Tintable: return 0x74;
        case SpriteFormat::Recolourable: return 0x78;
        case SpriteFormat::Indexed: return 0x34;
        case SpriteFormat::Mask: break;
    }
    return 0x70;
}

RunKind KindOf(Shade shade) {
    if (shade.level == 0) return ClearRun;
    return shade.level == OpaqueLevel ? OpaqueRun : BlendRun;
}

class SpriteWriter {
public:
    SpriteWriter(const SpriteOptions& options, const Palette& palette)
        : options_(options), matcher_(palette) {
        file_.Int16(Flags(options.format));
        if (options.format == SpriteFormat::Recolourable) file_.Append(WritePalette32(palette));
        if (options.format == SpriteFormat::Tintable || options.format == SpriteFormat::Indexed) {
            for (std::uint16_t colour : palette) file_.Int16(colour);
            // The table takes the same room whatever the number of colours: 16 of them leave 2 *
            // 240 = 480 bytes of padding. `WriteSprite` refuses larger palettes beforehand, since
            // this unsigned subtraction would wrap round.
            file_.Padding(2 * (PaletteSize - palette.size()));
        }
    }

    Bytes Write(std::span<const Picture> frames) {
        file_.Int16(frames.size());
        const std::size_t table = file_.Position();
        file_.Padding(4 * frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Counted from the start of this table, so the first offset is 4 times the number of
            // frames.
            file_.PatchInt32(table + 4 * i, file_.Position() - table);
            WriteFrame(frames[i]);
        }
        return file_.Release();
    }

private:
    void WriteFrame(const Picture& frame) {
        const Image& image = frame.image;
        for (int field : {image.width, image.height, frame.hotX, frame.hotY}) {
            if (!std::in_range<std::int16_t>(field))
                throw BakeError("a frame's size or hot spot is too large");
            file_.Int16(field);
        }
        const std::vector<Shade> shades = ToShades(image, options_.dither);
        const std::size_t table = file_.Position();
        file_.Padding(4 * image.height);
        const std::size_t firstRow = file_.Position();
        for (int y = 0; y < image.height; ++y) {
            // Counted from the end of this table, unlike the frame offsets, so the first row has
            // offset 0.
            file_.PatchInt32(table + 4 * y, file_.Position() - firstRow);
            WriteRow(std::span(shades).subspan(y * image.width, image.width));
        }
    }

    void WriteRow(std::span<const Shade> row) {
        while (!row.empty()) {
            const RunKind kind = KindOf(row.front());
            std::size_t length = 1;
            while (length < std::min(row.size(), LongestRun) && KindOf(row[length]) == kind) ++length;
            // A hundred opaque pixels become 0x7F with 63 pixels, then 0x65 with the other 37. A
            // clear run is this byte alone.
            file_.Int8(kind | length);
            if (kind != ClearRun) {
                for (Shade shade : row.first(length)) WritePixel(shade, kind);
            }
            row = row.subspan(length);
        }
    }

    void WritePixel(Shade shade, RunKind kind) {
        // Only a blended pixel carries its level, ahead of its colour. In an opaque run the kind
        // already tells it.
        if (kind == BlendRun) file_.Int8(shade.level);
        if (options_.format == SpriteFormat::Colour) return file_.Int16(shade.colour);
        file_.Int8(matcher_.Index(shade));
    }

    const SpriteOptions& options_;
    PaletteMatcher matcher_;
    ByteWriter file_;
};

}  // namespace

Bytes WriteSprite(std::span<const Picture> frames, const SpriteOptions& options) {
    if (options.palette.size() > PaletteSize) throw BakeError("a palette holds 256 colours at most");
    const bool hasPalette = options.format != SpriteFormat::Colour && options.format != SpriteFormat::Mask;
    const bool choose = hasPalette && options.palette.empty();
    return SpriteWriter(options, choose ? SpritePalette(frames, options.dither) : options.palette)
        .Write(frames);
}

Palette SpritePalette(std::span<const Picture> frames, Dither dither) {
    std::vector<Shade> all;
    for (const Picture& frame : frames) {
        const std::vector<Shade> shades = ToShades(frame.image, dither);
        all.insert(all.end(), shades.begin(), shades.end());
    }
    return ChoosePalette(all);
}

Bytes WritePalette32(Palette palette) {
    // Missing entries become 0, so the result has 1024 bytes even for a short palette.
    palette.resize(PaletteSize);
    Bytes bytes;
    for (std::uint16_t entry : palette) {
        const Rgba colour = FromRgb555(entry);
        bytes.insert(bytes.end(), {colour.b, colour.g, colour.r, 0});
    }
    return bytes;
}

}  // namespace vanteris::bake
