/*
 * Decodes sprite files into frames made of runs of ready pixels, and answers questions about the
 * result. `ReadSprite` takes the flags, the palette and the frame offsets in file order, and a
 * `FrameDecoder` then seeks to each frame. Both share one `ByteReader`, whose failure is the only
 * error signal: it stops the loops and makes the whole sprite null. The loaders turn a null sprite
 * into a report of the missing file. `FindSpriteFrame` and `PlaceFrame` serve the callers that
 * need a single frame or its rectangle.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/files.h"
#include "base/warnings.h"
#include "engine/blend.h"
#include "engine/clip.h"

namespace vanteris {
namespace {

using Palette = std::array<Pixel, 256>;

constexpr int FlagsBytes = 2;
constexpr int Palette16Bytes = 512;
constexpr int Palette32Bytes = 1024;
constexpr int EncodingBits = 0x30;

// A control byte of a run-length row holds the kind of its run above the length.
enum RunKind { SkipRun, LiteralRun, BlendRun };
// The byte 0x45 is kind 1 with length 5, and the longest run is 63.
constexpr int RunLengthBits = 6;

// Frames and rows may share their bytes. This bounds what a small file can make us decode that way.
constexpr std::size_t SharedBytesAllowance = std::size_t{16} << 20;

// The 32-bit palette wins if both flags are set, and `ReadPalette` tests them in the same order.
int PaletteBytes(int flags) {
    if (flags & SpritePalette32) return Palette32Bytes;
    return flags & SpritePalette16 ? Palette16Bytes : 0;
}

// The lowest bit of green is lost: white is 0x7FDF.
Pixel ConvertPalette32(ByteReader& reader) {
    const int blue = reader.U8();
    const int green = reader.U8();
    const int red = reader.U8();
    reader.Padding(1);
    return RgbToPixel({red, green & 0xF0, blue});
}

void SkipExtraHeader(ByteReader& reader) {
    // The header ends with two 0xFF bytes in a row, and any other byte starts the count again: FF
    // 00 FF FF counts 1, 0, 1, 2. The test of the reader ends the search when the file has no such
    // pair.
    for (int marks = 0; marks < 2 && reader.Ok();) marks = reader.U8() == 0xFF ? marks + 1 : 0;
}

// The palette is read right where the reader stands. An extra header is skipped only when neither
// palette flag is set, and the palette then stays all 0.
Palette ReadPalette(ByteReader& reader, int flags) {
    Palette palette{};
    if (PaletteBytes(flags) > 0) {
        for (Pixel& entry : palette)
            entry = flags & SpritePalette32 ? ConvertPalette32(reader) : reader.U16();
    } else if (flags & SpriteExtraHeader) {
        SkipExtraHeader(reader);
    }
    return palette;
}

// Decodes the frames of one file. Any fault fails the reader.
class FrameDecoder {
public:
    // The palette is kept by reference and must outlive the decoder. The budget is counted for all
    // frames together, not for each.
    FrameDecoder(ByteReader& reader, const Sprite& sprite, const Palette& palette)
        : reader_(reader),
          palette_(palette),
          encoding_(sprite.flags & EncodingBits),
          directColour_(sprite.flags & SpritePixels16),
          drawable_(sprite.HasColours() || sprite.IsGlyph()),
          budget_(reader.Remaining() + SharedBytesAllowance) {}

    SpriteFrame Decode(std::size_t position) {
        reader_.Seek(position);
        // Braces fix the order of the reads as width, height and hot spot. The assignment also
        // clears the runs, pixels and levels of the frame before.
        frame_ = {reader_.U16(), reader_.U16(), reader_.I16(), reader_.I16()};
        // A frame that cannot be drawn still gets its size and hot spot, but no rows.
        if (drawable_) DecodeRows();
        return std::move(frame_);
    }

private:
    void DecodeRows() {
        const bool runLength = encoding_ & SpriteRle;
        ByteReader rowOffsets(reader_.Take(runLength ? 4 * frame_.height : 0));
        // Row offsets count from here, just behind their table. Plain rows have no table and
        // follow one another.
        const std::size_t rowData = reader_.Position();
        for (int row = 0; row < frame_.height && reader_.Ok(); ++row) {
            frame_.rowStarts.push_back(frame_.runs.size());
            if (runLength) reader_.Seek(rowData + rowOffsets.U32());
            const std::size_t start = reader_.Position();
            runLength ? DecodeRunLengthRow() : DecodePlainRow();
            // The extra 1 makes a row without bytes cost something too, so many empty rows also
            // use up the budget.
            Spend(reader_.Position() - start + 1);
        }
        // The closing entry lets row r end where `rowStarts[r + 1]` begins, for the last row as
        // well.
        frame_.rowStarts.push_back(frame_.runs.size());
    }

    void DecodePlainRow() {
        for (int x = 0; x < frame_.width; ++x) {
            if (encoding_ == SpritePairs) {
                const int level = ReadLevel();
                // The value is read even at level 0, to keep the reader in step with the pairs.
                const Pixel colour = Colour(ReadValue());
                if (level > 0) AddBlended(x, colour, level);
            } else if (const int value = ReadValue()) {
                // A raw value of 0 is transparent, be it an index or a direct colour. The gap ends
                // the current run.
                AddPixel(x, Colour(value), false);
            }
        }
    }

    void DecodeRunLengthRow() {
        for (int x = 0; x < frame_.width && reader_.Ok();) {
            const int control = reader_.U8();
            const int kind = control >> RunLengthBits;
            const int end = x + control % (1 << RunLengthBits);
            const int lastKind = encoding_ == SpriteRleBlend ? BlendRun : LiteralRun;
            // A blended run is allowed in one encoding only, and kind 3 in none. The check of the
            // end keeps each pixel within the frame's width. A run of length 0 passes, and the
            // loop still ends, because each control byte uses up input.
            if (kind > lastKind || end > frame_.width) return reader_.Fail();
            if (kind == SkipRun) x = end;
            for (; x < end; ++x) {
                if (kind == BlendRun) {
                    // Read into a variable first, since C++ leaves the order of argument
                    // evaluation open and the level comes before the value in the file. Level 0 is
                    // kept here, unlike in a plain row.
                    const int level = ReadLevel();
                    AddBlended(x, Colour(ReadValue()), level);
                } else {
                    AddPixel(x, Colour(ReadValue()), false);
                }
            }
        }
    }

    int ReadLevel() { return ClampLevel(reader_.U8()); }
    int ReadValue() { return directColour_ ? reader_.U16() : reader_.U8(); }
    Pixel Colour(int value) const { return directColour_ ? static_cast<Pixel>(value) : palette_[value]; }

    void AddBlended(int x, Pixel colour, int level) {
        // Must come before the level is stored, because a new run notes the current count of
        // levels as its `firstLevel`.
        AddPixel(x, colour, true);
        frame_.levels.push_back(static_cast<std::uint8_t>(level));
    }

    // Lengthens the row's last run where it can, so that an opaque row is drawn by one copy.
    void AddPixel(int x, Pixel colour, bool blended) {
        std::vector<SpriteRun>& runs = frame_.runs;
        // A row's first pixel always opens a run, even if the last run of the row above ends at
        // the same x.
        const bool continues = runs.size() > frame_.rowStarts.back() && runs.back().blended == blended &&
                               runs.back().x + runs.back().length == x;
        if (!continues) {
            runs.push_back({.x = static_cast<std::uint16_t>(x),
                            .blended = blended,
                            .firstPixel = static_cast<std::uint32_t>(frame_.pixels.size()),
                            .firstLevel = static_cast<std::uint32_t>(frame_.levels.size())});
        }
        ++runs.back().length;
        frame_.pixels.push_back(colour);
    }

    void Spend(std::size_t bytes) {
        // Fails before subtracting, as the unsigned budget would wrap to a huge value.
        if (bytes > budget_) return reader_.Fail();
        budget_ -= bytes;
    }

    ByteReader& reader_;
    const Palette& palette_;
    int encoding_;
    bool directColour_;
    bool drawable_;
    std::size_t budget_;
    SpriteFrame frame_;
};

SpritePtr Missing(std::string_view name) {
    ReportMissingFile(name);
    return nullptr;
}

SpritePtr ReadOrReport(const std::optional<Bytes>& file, std::string_view name) {
    SpritePtr sprite = file ? ReadSprite(*file) : nullptr;
    return sprite ? sprite : Missing(name);
}

}  // namespace

bool Sprite::HasColours() const {
    if (flags & (SpriteOtherPixels | SpriteMask)) return false;
    const int encoding = flags & EncodingBits;
    if (flags & SpritePixels16) {
        // Direct colours need neither a palette nor levels from pairs, so a file that claims
        // either has no usable colours.
        return encoding != SpritePairs && !(flags & (SpriteExtraHeader | SpritePalette16 | SpritePalette32));
    }
    const bool blends = encoding == SpritePairs || encoding == SpriteRleBlend;
    // Indexed pixels count as coloured with a 32-bit palette in any encoding, but with a 16-bit
    // one only when the encoding blends.
    return (flags & SpritePalette32) || (blends && (flags & SpritePalette16));
}

bool Sprite::IsGlyph() const {
    constexpr int Required = SpriteRleBlend | SpriteGlyph;
    // Glyphs are decoded even without a palette of their own. All bits of the blended run-length
    // encoding must be set.
    return (flags & Required) == Required && !(flags & (SpritePixels16 | SpriteMask));
}

SpritePtr ReadSprite(ByteView file) {
    ByteReader reader(file);
    auto sprite = std::make_shared<Sprite>();
    sprite->flags = reader.U16();
    const Palette palette = ReadPalette(reader, sprite->flags);
    const std::size_t frameCount = reader.U16();
    // Frame offsets count from here, behind the frame count. With a 512-byte palette that is 2 +
    // 512 + 2 = 516.
    const std::size_t origin = reader.Position();
    // The offsets get a reader of their own, because the decoder moves the shared one about. If
    // the table is cut short, the shared reader fails and the result is null.
    ByteReader offsets(reader.Take(4 * frameCount));
    FrameDecoder decoder(reader, *sprite, palette);
    while (offsets.Remaining() > 0 && reader.Ok())
        sprite->frames.push_back(decoder.Decode(origin + offsets.U32()));
    return reader.Ok() ? sprite : nullptr;
}

SpritePtr LoadSprite(std::string_view name) { return ReadOrReport(FileReadData(name), name); }

SpritePtr LoadRecolouredSprite(std::string_view name, std::string_view colourTableName) {
    const std::optional<Bytes> colours = FileReadData(colourTableName);
    // A longer colour table is accepted, and only its first 1024 bytes are used.
    if (!colours || colours->size() < Palette32Bytes) return Missing(colourTableName);
    std::optional<Bytes> file = FileReadData(name);
    if (file && file->size() >= FlagsBytes + Palette32Bytes && (ByteReader(*file).U16() & SpritePalette32)) {
        // The table replaces the palette bytes in the file's copy, so it must have the same layout
        // of blue, green, red and one spare byte. A file without a 32-bit palette is read
        // unchanged.
        std::copy_n(colours->begin(), Palette32Bytes, file->begin() + FlagsBytes);
    }
    return ReadOrReport(file, name);
}

SpriteInfo GetSpriteInfo(const SpritePtr& sprite) {
    if (!sprite) return {};
    // The first flag in the list that is set decides, so the order matters: a sprite with both
    // `SpriteMask` and `SpriteGlyph` gives 9.
    const auto firstKind = [&](std::initializer_list<std::pair<SpriteFlag, int>> kinds) {
        for (const auto& [flag, kind] : kinds) {
            if (sprite->flags & flag) return kind;
        }
        return 0;
    };
    return {
        .paletteKind = firstKind({{SpriteExtraHeader, 1}, {SpritePalette16, 2}, {SpritePalette32, 3}}),
        .pixelKind =
            firstKind({{SpriteMask, 9}, {SpriteGlyph, 6}, {SpritePixels16, 7}, {SpriteOtherPixels, 8}}),
        .paletteBytes = PaletteBytes(sprite->flags),
        .frameCount = static_cast<int>(sprite->frames.size()),
    };
}

// The pointer leads into the sprite's own vector and is valid only while the sprite lives.
const SpriteFrame* FindSpriteFrame(const SpritePtr& sprite, int frame) {
    return sprite && frame >= 0 && frame < std::ssize(sprite->frames) ? &sprite->frames[frame] : nullptr;
}

Rect PlaceFrame(const SpriteFrame& frame, int x, int y) {
    const auto corner = [](std::int64_t place, int hotSpot) {
        // The 64-bit difference cannot overflow, but the corner then wraps to 16 bits: 100 with
        // hot spot 10 gives 90, while 40000 with hot spot 0 gives -25536.
        return static_cast<std::int16_t>(place - hotSpot);
    };
    return {corner(x, frame.hotX), corner(y, frame.hotY), frame.width, frame.height};
}

Rect SpriteFrameRect(const SpritePtr& sprite, int x, int y, int frame) {
    const SpriteFrame* found = FindSpriteFrame(sprite, frame);
    // A null sprite or a frame number out of range gives a default rectangle.
    return found ? Clipped(PlaceFrame(*found, x, y)) : Rect{};
}

}  // namespace vanteris
