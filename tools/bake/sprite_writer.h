#pragma once

#include <span>

#include "bake/colour_reduction.h"
#include "bake/picture.h"
#include "base/bytes.h"

namespace vanteris::bake {

// All keep 32 levels of opacity. The glyph drawers, which brighten and darken, take the last three.
enum class SpriteFormat {
    Colour,        // Every colour of the screen.
    Tintable,      // 256 colours.
    Recolourable,  // 256 colours in a 32-bit palette, which the game may replace.
    Mask,          // No colours: for the glyph drawers alone.
    Indexed,       // 256 colours, drawn only as they are: a byte a pixel where `Colour` takes two.
};

struct SpriteOptions {
    SpriteFormat format = SpriteFormat::Colour;
    Dither dither = Dither::Noise;
    Palette palette;  // Black first. Chosen from the frames when empty.
};

// A .spr file.
Bytes WriteSprite(std::span<const Picture> frames, const SpriteOptions& options = {});

// The palette that `WriteSprite` chooses for these frames.
Palette SpritePalette(std::span<const Picture> frames, Dither dither);
// 256 entries of blue, green, red and a spare byte: a 32-bit palette, and the whole of a .col file.
Bytes WritePalette32(Palette palette);

}  // namespace vanteris::bake
