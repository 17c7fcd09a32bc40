/*
 * Owns the screen buffers and carries a frame to the window: a buffer is copied into `dib`, text
 * may go over it, and `dib` is presented. These steps ask `VisibleDib` first, so a minimised
 * window leaves the picture as it was.
 */
#include "engine/display.h"

#include <algorithm>

#include "base/pump.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/warnings.h"
#include "engine/system_font.h"
#include "platform/system.h"

namespace vanteris {
namespace {

ScreenBuffer dib;

// The end of a span that starts at `start`, cut to 0 to `limit`.
int CutEnd(int start, int length, int limit) {
    // Summed in 64 bits: 630 with length 20 and limit 640 gives 640, and a negative end gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{start} + length, 0, limit));
}

}  // namespace

ScreenBuffer BackBuffer;
ScreenBuffer BackgroundBuffer;
ClipBounds ClipRect;

std::string WindowCaption() { return Format("%s %s", ProductName, ProductVersion); }

bool InitScreen() { return platform::OpenWindow(WindowCaption(), bPleinEcran); }

void CloseScreen() { platform::CloseWindow(); }

ScreenBuffer* VisibleDib() { return WindowMinimized ? nullptr : &dib; }

void CopyBufferToDib(const ScreenBuffer& buffer) {
    if (VisibleDib()) dib = buffer;
}

void DrawDibText(std::string_view text, int x, int y) {
    constexpr Pixel Yellow = MakePixel(255, 255, 0);
    if (VisibleDib()) DrawSystemText(dib, text, x, y, Yellow);
}

void BlitDibToWindow() {
    // Presenting is all that slows a screen's loop, so a minimised game must rest in its place.
    constexpr std::uint32_t MinimizedRest = 10;
    if (VisibleDib()) {
        platform::PresentPicture(dib.pixels);
    } else {
        platform::Sleep(MinimizedRest);
    }
}

void CopyScreenRect(const ScreenBuffer& source, int x, int y, int w, int h, ScreenBuffer& destination) {
    const int left = std::max(x, 0);
    const int right = CutEnd(x, w, ScreenWidth);
    const int bottom = CutEnd(y, h, ScreenHeight);
    // With x at 700, `left` lies past the end of the row, and no iterator may be formed there.
    // Rows need no such test, since their loop does not start.
    if (left >= right) return;
    for (int row = std::max(y, 0); row < bottom; ++row)
        std::copy_n(source.Row(row).begin() + left, right - left, destination.Row(row).begin() + left);
}

}  // namespace vanteris
