/*
 * Draws rectangles, lines, shaded images and alpha overlays straight into the pixels of a screen
 * buffer. Rectangles and straight lines are clipped first and then filled row by row, so the fill
 * itself tests nothing; sloped lines test each pixel instead. Both shaded blits share one template
 * that crops the source to its image, then the target to the clip rectangle. The overlay is driven
 * by a byte stream of runs and ends with the stream or with the destination, whichever comes
 * first.
 */
#include "engine/primitives.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "base/saturate.h"

namespace vanteris {
namespace {

// The rectangle must already lie within the screen, since rows are taken without a check.
void FillUnclipped(ScreenBuffer& buffer, const Rect& rect, Rgb colour) {
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        std::ranges::fill(RowOf(buffer, rect, y), RgbToPixel(colour));
}

// Calls plot(along, across) for each step along the longer axis. The error grows before it is tested, so the
// line leaves its first row one pixel earlier than the textbook's does.
template <class Plot>
void WalkLine(std::int64_t longer, std::int64_t shorter, Plot plot) {
    // For 5 steps along and 1 across the error starts at -3, then becomes -1 and 1, so the points
    // are (0,0), (1,0), (2,1), (3,1) and (4,1). The point at (5,1) is left out.
    std::int64_t error = 2 * shorter - longer;
    for (std::int64_t along = 0, across = 0; along < longer; ++along) {
        plot(along, across);
        error += 2 * shorter;
        if (error >= 0) {
            ++across;
            error -= 2 * longer;
        }
    }
}

template <Pixel (*Shade)(Pixel, int)>
void BlitImage(const ImageRect& image, ScreenBuffer& buffer, int x, int y, int level) {
    // Cropping keeps the source index inside the image. What remains of the part still starts at
    // (x, y).
    const Rect part = Intersection(image.part, {0, 0, image.imageWidth, image.imageHeight});
    const Rect visible = Clipped({x, y, part.w, part.h});
    level = ClampLevel(level);
    for (int line = visible.y; line < visible.y + visible.h; ++line) {
        // Index of the first visible source pixel. With an image 100 wide, a part at (10, 5) and x
        // = -3 cut at column 0, the first row starts at 5 * 100 + 10 + 3 = 513.
        const int first = (part.y + line - y) * image.imageWidth + part.x + visible.x - x;
        std::ranges::transform(image.pixels.subspan(first, visible.w), RowOf(buffer, visible, line).begin(),
                               [level](Pixel pixel) { return Shade(pixel, level); });
    }
}

// Any other command gives each pixel of its run an alpha of its own.
enum OverlayCommand { KeepBase, SharedAlpha };

Pixel Composite(Pixel base, Pixel overlay, int alpha) {
    // Brings a byte of alpha down to a level from 0 to 31: 130 gives 16, and anything below 8
    // counts as 0.
    const int level = alpha >> 3;
    return Fade(overlay, level) + Darken(base, level);
}

}  // namespace

void FillRect(ScreenBuffer& buffer, const Rect& rect, Rgb colour) {
    FillUnclipped(buffer, Clipped(rect), colour);
}

void DrawHLine(ScreenBuffer& buffer, int x, int y, int length, Rgb colour) {
    FillRect(buffer, {x, y, length, 1}, colour);
}

void DrawVLine(ScreenBuffer& buffer, int x, int y, int length, Rgb colour) {
    FillUnclipped(buffer, Intersection({x, y, 1, length}, ScreenRect), colour);
}

void DrawRectOutline(ScreenBuffer& buffer, const Rect& rect, Rgb colour) {
    DrawHLine(buffer, rect.x, rect.y, rect.w, colour);
    DrawVLine(buffer, rect.x, rect.y, rect.h, colour);
    DrawHLine(buffer, rect.x, SatAdd(rect.y, rect.h), rect.w, colour);
    // One pixel longer than the left side, to fill the bottom right corner that the lower line
    // stops short of.
    DrawVLine(buffer, SatAdd(rect.x, rect.w), rect.y, SatAdd(rect.h, 1), colour);
}

void DrawLine(ScreenBuffer& buffer, int x1, int y1, int x2, int y2, Rgb colour) {
    // From here on x never decreases, so only y needs a direction.
    if (x1 >= x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // In 64 bits, because the difference of two ints may not fit in an int.
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t dy = std::abs(std::int64_t{y2} - y1);
    if (dx == 0) return DrawVLine(buffer, x1, std::min(y1, y2), Saturate(dy), colour);
    if (dy == 0) return DrawHLine(buffer, x1, y1, Saturate(dx), colour);
    WalkLine(std::max(dx, dy), std::min(dx, dy), [&](std::int64_t along, std::int64_t across) {
        const std::int64_t x = x1 + (dy < dx ? along : across);
        const std::int64_t y = y1 + (dy < dx ? across : along) * (y2 > y1 ? 1 : -1);
        // The walk covers the whole line, off-screen stretches included, so each point is tested
        // before it is written.
        if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight) buffer.At(x, y) = RgbToPixel(colour);
    });
}

void BlitImageDarkened(const ImageRect& image, ScreenBuffer& buffer, int x, int y, int level) {
    BlitImage<Darken>(image, buffer, x, y, level);
}

void BlitImageBrightened(const ImageRect& image, ScreenBuffer& buffer, int x, int y, int level) {
    BlitImage<Brighten>(image, buffer, x, y, level);
}

void CompositeOverlay(const ScreenBuffer& base, const ScreenBuffer& overlay, ScreenBuffer& destination,
                      ByteView stream) {
    ByteReader reader(stream);
    for (std::size_t at = 0; at < destination.pixels.size();) {
        const int command = reader.U8();
        std::size_t count = reader.U8();
        // The word supplies the bits above the first byte: a count byte of 5 and a word of 2 skip
        // 5 + 512 = 517 pixels.
        if (command == KeepBase) count += std::size_t{reader.U16()} << 8;
        const int sharedAlpha = command == SharedAlpha ? reader.U8() : 0;
        // A skip of zero pixels marks the end of the stream. A zero count in another command
        // merely draws nothing.
        if (!reader.Ok() || (command == KeepBase && count == 0)) return;
        const std::size_t end = std::min(at + count, destination.pixels.size());
        if (command == KeepBase) {
            if (&base != &destination) std::copy_n(&base.pixels[at], end - at, &destination.pixels[at]);
            // Leaves the loop below nothing to do for this run.
            at = end;
        }
        for (; at < end; ++at) {
            const int alpha = command == SharedAlpha ? sharedAlpha : reader.U8();
            // A stream that breaks off within a run keeps the pixels already drawn.
            if (!reader.Ok()) return;
            destination.pixels[at] = Composite(base.pixels[at], overlay.pixels[at], alpha);
        }
    }
}

}  // namespace vanteris
