#pragma once

// Hand-made interface art, in which every pixel tells what was drawn.

#include <vector>

#include "engine/sprite.h"
#include "engine/ui_sprites.h"
#include "support/game_folder.h"

namespace vanteris::test {

// The colour of every pixel of a frame of the sprites below. It repeats every 31 frames.
constexpr Pixel FrameColour(int frame) { return static_cast<Pixel>((frame % 31 + 1) * 0x0401); }

// Opaque rectangles with their hot spot at the top left. They are glyph sprites, so they can be shaded.
Bytes BlockSpriteFile(const std::vector<FrameSize>& frames);
SpritePtr BlockSprite(int frames, int width, int height);

constexpr FrameSize GlyphSize = {3, 10};
constexpr int IconSize = 20;  // Ankh icons and the buttons that swap the rings
constexpr int OrbSize = 8;
constexpr int ArrowSize = 12;
constexpr int FrameBorder = 4;

// The files of the interface sprites and the fonts, and English interface strings that read "text <number>".
void WriteUiData(const GameFolder& folder);

}  // namespace vanteris::test
