#pragma once

#include "engine/primitives.h"

namespace vanteris {

// Draws a thin frame into the background, just outside a bar or a panel that has no picture of its own.
inline void FrameInBrass(const Rect& rect) {
    constexpr Rgb Brass = {168, 123, 52};
    DrawRectOutline(BackgroundBuffer, {rect.x - 1, rect.y - 1, rect.w + 1, rect.h + 1}, Brass);
}

}  // namespace vanteris
