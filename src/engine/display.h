#pragma once

// Everything is drawn in memory, in 640 x 480 buffers of RGB555 pixels. A frame is composed in `BackBuffer`,
// copied to the DIB, which also takes the cursor and the debug lines, and presented from there.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace vanteris {

constexpr int ScreenWidth = platform::PictureWidth;
constexpr int ScreenHeight = platform::PictureHeight;
constexpr int ScreenPixels = platform::PicturePixels;

using Pixel = std::uint16_t;

// From levels of 0 to 255.
constexpr Pixel MakePixel(int red, int green, int blue) {
    return static_cast<Pixel>((red & 0xF8) << 7 | (green & 0xF8) << 2 | (blue & 0xF8) >> 3);
}

// 600 KiB: pass it by reference. Positions are not checked.
struct ScreenBuffer {
    std::array<Pixel, ScreenPixels> pixels{};

    Pixel& At(int x, int y) { return pixels[y * ScreenWidth + x]; }
    Pixel At(int x, int y) const { return pixels[y * ScreenWidth + x]; }
    std::span<Pixel> Row(int y) { return {&pixels[y * ScreenWidth], ScreenWidth}; }
    std::span<const Pixel> Row(int y) const { return {&pixels[y * ScreenWidth], ScreenWidth}; }

    bool operator==(const ScreenBuffer&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool operator==(const Rect&) const = default;
};

// The maxima are excluded. The default is the whole screen.
struct ClipBounds {
    int xMin = 0;
    int xMax = ScreenWidth;
    int yMin = 0;
    int yMax = ScreenHeight;

    bool operator==(const ClipBounds&) const = default;
};

extern ScreenBuffer BackBuffer;
// The static picture of the current screen, from which changed parts of `BackBuffer` are restored.
extern ScreenBuffer BackgroundBuffer;
// Honoured by every blitter and primitive.
extern ClipBounds ClipRect;

std::string WindowCaption();
// Opens the window, or sets the last error.
bool InitScreen();
void CloseScreen();

// The window's picture, or null while the window is minimised: the operations on it then do nothing.
ScreenBuffer* VisibleDib();
void CopyBufferToDib(const ScreenBuffer& buffer);
// In the system font, yellow, with (x, y) its top left corner. `ClipRect` does not apply.
void DrawDibText(std::string_view text, int x, int y);
void BlitDibToWindow();

// To the same place in the destination, cut to the screen and not to `ClipRect`.
void CopyScreenRect(const ScreenBuffer& source, int x, int y, int w, int h, ScreenBuffer& destination);

}  // namespace vanteris
