#pragma once

// Each drawer puts a frame's hot spot at (x, y) and clips to `ClipRect`. A null sprite, a frame that it does
// not have and a kind of sprite that the drawer does not serve draw nothing.

#include "engine/blend.h"
#include "engine/display.h"
#include "engine/sprite.h"

namespace vanteris {

void DrawSpriteFrame(const SpritePtr& sprite, ScreenBuffer& destination, int x, int y, int frame);
// Over the presented picture only, as the mouse cursor is.
void DrawSpriteOnDib(const SpritePtr& sprite, int frame, int x, int y);

// These use the shape of a glyph sprite and not its colours. Opaque pixels take the full effect, blended
// ones take it in proportion to their level.
void DrawSpriteWhite(const SpritePtr& sprite, ScreenBuffer& destination, int x, int y, int frame);
void DrawSpriteBrightened(const SpritePtr& sprite, ScreenBuffer& destination, int x, int y, int frame,
                          Levels by);
void DrawSpriteDarkened(const SpritePtr& sprite, ScreenBuffer& destination, int x, int y, int frame,
                        Levels by);

}  // namespace vanteris
