#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vanteris::platform {

constexpr int PictureWidth = 640;
constexpr int PictureHeight = 480;
constexpr int PicturePixels = PictureWidth * PictureHeight;

// RGB555, top row first. Bit 15 is ignored.
using Picture = std::span<const std::uint16_t, PicturePixels>;

// The colour that an RGB555 pixel shows, as 0xRRGGBB.
constexpr std::uint32_t ToRgb888(std::uint16_t pixel) {
    const std::uint32_t spread = (pixel & 0x7C00U) << 9 | (pixel & 0x03E0U) << 6 | (pixel & 0x001FU) << 3;
    return spread | (spread >> 5 & 0x070707);
}

// Sets the last error when it fails.
bool OpenWindow(std::string_view caption, bool fullScreen);
void CloseWindow();

// Screens loop without waiting, so this is where time passes: it may sleep a few milliseconds.
void PresentPicture(Picture picture);

}  // namespace vanteris::platform
