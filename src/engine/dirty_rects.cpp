/*
 * Keeps the list of screen areas to restore. Adding cuts a rectangle to the screen, dropping
 * zeroes those inside another, and flushing copies the rest from `BackgroundBuffer` to
 * `BackBuffer`. Zeroed entries keep their place in the list and copy nothing.
 */
#include "engine/dirty_rects.h"

#include <algorithm>
#include <cstdint>

#include "base/settings.h"
#include "engine/primitives.h"

namespace vanteris {
namespace {

void CutRange(int& start, int& size, int limit) {
    // The end is taken before `start` moves: -5 with size 20 becomes 0 with size 15. A range
    // wholly outside gets size 0.
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{start} + size, limit);
    start = std::max(start, 0);
    size = static_cast<int>(std::max<std::int64_t>(end - start, 0));
}

bool RangeContains(int a, int aSize, int b, int bSize) { return b >= a && b + bSize <= a + aSize; }

bool RangesOverlap(int a, int aSize, int b, int bSize) {
    // With `a` at 10 and `b` from 0 of size 10, the second test holds as 10 <= 10.
    return RangeContains(a, aSize, b, bSize) || (b <= a && a <= b + bSize) ||
           (b < a + aSize && a + aSize < b + bSize);
}

}  // namespace

std::vector<Rect> DirtyRects;

void AddDirtyRect(int x, int y, int w, int h) {
    if (DirtyRects.size() >= MostDirtyRects) return;
    CutRange(x, w, ScreenWidth);
    CutRange(y, h, ScreenHeight);
    DirtyRects.push_back({x, y, w, h});
}

void AddDirtyRect(const Rect& rect) { AddDirtyRect(rect.x, rect.y, rect.w, rect.h); }

void AddFullScreenDirty() { AddDirtyRect(0, 0, ScreenWidth, ScreenHeight); }

void DropContainedDirtyRects() {
    for (const Rect& outer : DirtyRects) {
        // Of two equal rectangles the first zeroes the second, which is then skipped here, so one
        // survives.
        if (outer.w <= 0 || outer.h <= 0) continue;
        for (Rect& inner : DirtyRects) {
            if (&inner != &outer && RectContains(outer, inner)) inner = {};
        }
    }
}

void FlushDirtyRects() {
    ClipRect = {};
    for (const auto& [x, y, w, h] : DirtyRects) CopyScreenRect(BackgroundBuffer, x, y, w, h, BackBuffer);
    if (cDebug != TraceDirtyRects) return;
    for (const auto& [x, y, w, h] : DirtyRects)
        DrawRectOutline(BackBuffer, {x + 1, y + 1, w - 2, h - 2}, {255, 0, 0});
}

bool RectsIntersect(const Rect& a, const Rect& b) {
    return RangesOverlap(a.x, a.w, b.x, b.w) && RangesOverlap(a.y, a.h, b.y, b.h);
}

bool RectContains(const Rect& outer, const Rect& inner) {
    return RangeContains(outer.x, outer.w, inner.x, inner.w) &&
           RangeContains(outer.y, outer.h, inner.y, inner.h);
}

}  // namespace vanteris
