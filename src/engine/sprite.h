#pragma once

// A sprite is a set of frames, read from a .spr file (docs/formats/sprite.md). Loading checks the whole file
// and decodes every encoding to the same runs of screen pixels, so drawing trusts them and knows one form
// only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "engine/display.h"

namespace vanteris {

// The bits of a file's flags word.
enum SpriteFlag : std::uint16_t {
    SpriteExtraHeader = 0x02,
    SpritePalette16 = 0x04,
    SpritePalette32 = 0x08,
    // The encoding takes two bits; with neither, pixels are raw.
    SpritePairs = 0x10,
    SpriteRle = 0x20,
    SpriteRleBlend = 0x30,
    SpriteGlyph = 0x40,
    SpritePixels16 = 0x80,
    SpriteOtherPixels = 0x100,
    SpriteMask = 0x200,
};

// Neighbouring visible pixels of one row, all opaque or all blended.
struct SpriteRun {
    std::uint16_t x = 0;
    std::uint16_t length = 0;
    bool blended = false;
    std::uint32_t firstPixel = 0;
    std::uint32_t firstLevel = 0;  // blended runs only
};

// Drawn at (x, y), a frame has its top-left corner at (x - hotX, y - hotY).
struct SpriteFrame {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    // Row r is runs rowStarts[r] to rowStarts[r + 1]. Empty for an encoding that nothing draws.
    std::vector<std::uint32_t> rowStarts;
    std::vector<SpriteRun> runs;
    std::vector<Pixel> pixels;
    std::vector<std::uint8_t> levels;
};

struct Sprite {
    std::uint16_t flags = 0;
    std::vector<SpriteFrame> frames;

    // Whether `DrawSpriteFrame` draws it.
    bool HasColours() const;
    // Whether the white, brightening and darkening drawers draw it.
    bool IsGlyph() const;
};

// Whoever shows a sprite shares it. Everything that takes one accepts null.
using SpritePtr = std::shared_ptr<const Sprite>;

// Null for a damaged file.
SpritePtr ReadSprite(ByteView file);
// Null, and reported as missing data, for a data file that is missing or damaged.
SpritePtr LoadSprite(std::string_view name);
// A sprite with a 32-bit palette, in the colours of a table file of 256 palette entries. Null as above, for
// either file.
SpritePtr LoadRecolouredSprite(std::string_view name, std::string_view colourTableName);

struct SpriteInfo {
    int paletteKind = 0;  // 0 none, 1 extra header, 2 16-bit, 3 32-bit
    int pixelKind = 0;    // 0 palette indexes, 6 glyph, 7 16-bit, 8 other, 9 mask
    int paletteBytes = 0;
    int frameCount = 0;
};
SpriteInfo GetSpriteInfo(const SpritePtr& sprite);

// Null for a frame that the sprite does not have.
const SpriteFrame* FindSpriteFrame(const SpritePtr& sprite, int frame);
// What a frame drawn at (x, y) covers, unclipped.
Rect PlaceFrame(const SpriteFrame& frame, int x, int y);
// The same, cut to `ClipRect`; all zero when there is no such frame or it lies outside.
Rect SpriteFrameRect(const SpritePtr& sprite, int x, int y, int frame);

}  // namespace vanteris
