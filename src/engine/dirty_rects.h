#pragma once

// The parts of the screen to restore from `BackgroundBuffer` and draw again. The list lives across screens;
// presenting a frame empties it.

#include <cstddef>
#include <vector>

#include "engine/display.h"

namespace vanteris {

// Further rectangles are dropped.
constexpr std::size_t MostDirtyRects = 99'999;
// Marking a widget dirty appends, so a walk that does so must go by index.
extern std::vector<Rect> DirtyRects;

// Cuts the rectangle to the screen and appends it, even when nothing is left of it.
void AddDirtyRect(int x, int y, int w, int h);
void AddDirtyRect(const Rect& rect);
void AddFullScreenDirty();

// Zeroes every rectangle that another contains, so that nothing is restored twice.
void DropContainedDirtyRects();
// Resets `ClipRect` and restores the rectangles into `BackBuffer`. They stay in the list.
void FlushDirtyRects();

// Edges that touch count, so a rectangle of size 0 serves as a point; but not where `a` ends as `b` begins.
bool RectsIntersect(const Rect& a, const Rect& b);
bool RectContains(const Rect& outer, const Rect& inner);

}  // namespace vanteris
