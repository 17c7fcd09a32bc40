#pragma once

// The sprites that every screen uses. Each is null while not loaded, and when its file is missing.

#include <array>

#include "engine/sprite.h"

namespace vanteris {

extern SpritePtr CursorSprite;
extern SpritePtr Ank2Sprite;        // the large Ankh ring
extern SpritePtr AnkhTopSprite;     // its icons
extern SpritePtr Ank1Sprite;        // the small Ankh ring
extern SpritePtr AnkhBottomSprite;  // its icons
extern SpritePtr OrbSprite;         // the orb panel
extern SpritePtr OrbeSprite;        // its items
extern SpritePtr BarSprite;         // gauges
extern SpritePtr ArrowSprite;       // scroll arrows
extern SpritePtr BackGroundSprite;  // the pieces of scroll frames

struct FrameSize {
    int w = 0;
    int h = 0;
};

// Of arrow frames 0, 2, 4 and 6.
extern std::array<FrameSize, 4> ArrowFrameSizes;
// Of frame pieces 1 to 4.
extern std::array<FrameSize, 4> FramePieceSizes;

// `ClipRect` must be the whole screen.
void LoadUiSprites();
void FreeUiSprites();

}  // namespace vanteris
