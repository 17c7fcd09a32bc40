/*
 * Reduces rectangles to their common part; clipping does so twice, first for `ClipRect` and the
 * screen, then for the given rectangle.
 */
#include "engine/clip.h"

#include <algorithm>
#include <cstdint>

namespace vanteris {

Rect Intersection(const Rect& a, const Rect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    // The ends are summed in 64 bits, so a large position plus size cannot overflow.
    const std::int64_t w = std::min(std::int64_t{a.x} + a.w, std::int64_t{b.x} + b.w) - x;
    const std::int64_t h = std::min(std::int64_t{a.y} + a.h, std::int64_t{b.y} + b.h) - y;
    if (w < 0 || h < 0) return {};
    return {x, y, static_cast<int>(w), static_cast<int>(h)};
}

Rect Clipped(const Rect& rect) {
    const Rect clip = {ClipRect.xMin, ClipRect.yMin, ClipRect.xMax - ClipRect.xMin,
                       ClipRect.yMax - ClipRect.yMin};
    return Intersection(rect, Intersection(clip, ScreenRect));
}

}  // namespace vanteris
