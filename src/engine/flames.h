#pragma once

// The effects of the effects test screen. They clip to the screen, not to `ClipRect`.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/display.h"

namespace vanteris {

// By heat: black, a touch of blue, then red, yellow and white.
extern const std::array<Pixel, 256> FirePalette;

// Flames that rise from the bottom edge and cool on their way.
class FlameField {
public:
    // The higher the heat, the sooner a flame is opaque; the higher the spread, the longer it stays visible.
    FlameField(int width, int height, int heatPercentage, int spreadPercentage);

    void Update();
    // A cell is one pixel or, doubled, 2 x 2.
    void Draw(ScreenBuffer& destination, int x, int y, bool doubled) const;

private:
    void SeedHotSpots();
    int Heat(int column, int row) const;

    int width_;
    int height_;
    std::array<std::uint8_t, 256> opacity_{};  // by heat
    std::vector<std::uint8_t> cells_;
};

// A rectangle captured from a frame. Its brightness is its mask: black is clear, full colour all but opaque.
class ScreenRegion {
public:
    ScreenRegion(const ScreenBuffer& source, const Rect& rect);

    void DrawShaded(ScreenBuffer& destination, int x, int y) const;

private:
    Rect rect_;
    std::vector<Pixel> pixels_;
};

}  // namespace vanteris
