#pragma once

// Everything here clips to `ClipRect`, except where it says that it clips to the screen only.

#include <span>

#include "base/bytes.h"
#include "engine/blend.h"
#include "engine/clip.h"
#include "engine/display.h"

namespace vanteris {

void FillRect(ScreenBuffer& buffer, const Rect& rect, Rgb colour);
void DrawHLine(ScreenBuffer& buffer, int x, int y, int length, Rgb colour);
// Clips to the screen only.
void DrawVLine(ScreenBuffer& buffer, int x, int y, int length, Rgb colour);
// Covers (w + 1) x (h + 1) pixels. Its sides are vertical lines.
void DrawRectOutline(ScreenBuffer& buffer, const Rect& rect, Rgb colour);
// Leaves out the right end, or the lower end of a vertical line. Unless horizontal, it clips to the screen
// only.
void DrawLine(ScreenBuffer& buffer, int x1, int y1, int x2, int y2, Rgb colour);

// A picture and the part of it to copy.
struct ImageRect {
    std::span<const Pixel> pixels;
    int imageWidth = 0;
    int imageHeight = 0;
    Rect part;
};

inline ImageRect ImageOf(const ScreenBuffer& frame, const Rect& part = ScreenRect) {
    return {frame.pixels, ScreenWidth, ScreenHeight, part};
}

// Copy the part to (x, y), every pixel shaded by a level. The part may be copied onto itself.
void BlitImageDarkened(const ImageRect& image, ScreenBuffer& buffer, int x, int y, int level);
void BlitImageBrightened(const ImageRect& image, ScreenBuffer& buffer, int x, int y, int level);

// Lays `overlay` over `base` as the runs of alpha values in `stream` say, without clipping. The destination
// may be the base; its pixels beyond the last run are left alone.
void CompositeOverlay(const ScreenBuffer& base, const ScreenBuffer& overlay, ScreenBuffer& destination,
                      ByteView stream);

}  // namespace vanteris
