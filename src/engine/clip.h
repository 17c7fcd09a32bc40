#pragma once

#include "engine/display.h"

namespace vanteris {

constexpr Rect ScreenRect = {0, 0, ScreenWidth, ScreenHeight};

// The common part. Rectangles that only touch give their shared edge; those that lie apart give all zeros.
Rect Intersection(const Rect& a, const Rect& b);
// What drawing may touch of the rectangle: its part inside both `ClipRect` and the screen.
Rect Clipped(const Rect& rect);

// The pixels of row `y` between the sides of a rectangle that lies on the screen.
template <class Buffer>
auto RowOf(Buffer& buffer, const Rect& rect, int y) {
    return buffer.Row(y).subspan(rect.x, rect.w);
}

}  // namespace vanteris
