/*
 * Simulates fire on a grid of heat bytes and tints it over a picture, and redraws captured regions
 * masked by their own brightness. `Update` seeds hot spots in the hidden rows, then averages cells
 * with the row beneath, so heat climbs one row a call. `Draw` looks up colour and opacity by heat.
 * Both drawing methods use `ForEachPixel`, which clips but keeps positions relative to the place.
 */
#include "engine/flames.h"

#include <algorithm>

#include "base/random.h"
#include "engine/blend.h"
#include "engine/clip.h"

namespace vanteris {
namespace {

constexpr int MinimumWidth = 15;
// The hot spots are seeded in rows below the picture.
constexpr int HiddenRows = 6;
constexpr int SpotSize = 3;
constexpr int ColumnsPerSpot = 20;
constexpr int CoolestSpot = 32;

constexpr Rgb FireColour(int heat) {
    // The bands join smoothly here: heat 224 has blue 193 and heat 223 has 192.
    if (heat >= 224) return {255, 255, 255 - 2 * (255 - heat)};
    if (heat >= 160) return {255, 255, 192 - 3 * (223 - heat)};
    if (heat >= 112) return {255, 255 - 5 * (159 - heat), 0};
    if (heat >= 96) return {255 - 16 * (111 - heat), 16 - (111 - heat), 0};
    if (heat >= 92) return {0, 0, 32 * (95 - heat)};
    if (heat >= 88) return {0, 0, 128 - 32 * (91 - heat)};
    return {};
}

// Calls paint(pixel, column, row) for the pixels of `place` that are on the screen.
template <class Paint>
void ForEachPixel(ScreenBuffer& destination, const Rect& place, Paint paint) {
    const Rect visible = Intersection(place, ScreenRect);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        // A place at x -3 starts with column 3, so clipping does not shift the picture.
        int column = visible.x - place.x;
        for (Pixel& pixel : RowOf(destination, visible, y)) paint(pixel, column++, y - place.y);
    }
}

}  // namespace

constexpr std::array<Pixel, 256> FirePalette = [] {
    std::array<Pixel, 256> palette{};
    for (int heat = 0; heat < std::ssize(palette); ++heat) palette[heat] = RgbToPixel(FireColour(heat));
    return palette;
}();

// `cells_` is sized from the corrected `width_` and `height_`, which must stay declared before it.
FlameField::FlameField(int width, int height, int heatPercentage, int spreadPercentage)
    : width_(std::max(width, MinimumWidth)),
      height_(std::max(height, 0)),
      cells_(width_ * (height_ + HiddenRows)) {
    // Opacity climbs from `low` to `high`: with both percentages 50 these are 48 and 176, and heat
    // 112 gets 128. At heat 100 and spread 0 both are 96, and the division is not reached.
    const int low = 96 - spreadPercentage * 96 / 100;
    const int high = 255 - heatPercentage * 159 / 100;
    for (int heat = std::max(low, 0); heat < std::ssize(opacity_); ++heat) {
        opacity_[heat] = static_cast<std::uint8_t>(heat < high ? (heat - low) * 256 / (high - low) : 255);
    }
}

// Columns beyond the sides count as cold, so `Update` can ask for both neighbours at an edge. The
// row is not checked.
int FlameField::Heat(int column, int row) const {
    return column >= 0 && column < width_ ? cells_[row * width_ + column] : 0;
}

void FlameField::SeedHotSpots() {
    const int fewest = width_ / ColumnsPerSpot;
    // Widths below 20 give 0, and a remainder by 0 is undefined.
    if (fewest == 0) return;
    // The last row stays 0: at height 10 the spots fill rows 12 to 14 of 0 to 15.
    const int top = height_ + HiddenRows - 1 - SpotSize;
    for (int spots = fewest + Rand() % (2 * fewest); spots > 0; --spots) {
        const int heat = CoolestSpot + Rand() % (256 - CoolestSpot);
        const int left = Rand() % (width_ - SpotSize + 1);
        for (int row = top; row < top + SpotSize; ++row)
            std::fill_n(&cells_[row * width_ + left], SpotSize, heat);
    }
}

void FlameField::Update() {
    SeedHotSpots();
    for (int row = 0; row < height_ + HiddenRows - 1; ++row) {
        for (int x = 0; x < width_; ++x) {
            // The weights 1, 2, 3 and 2 add up to 8, so the shift gives a mean that fits a byte.
            // Going down from the top, the row below still holds the previous step.
            const int below = 2 * Heat(x - 1, row + 1) + 3 * Heat(x, row + 1) + 2 * Heat(x + 1, row + 1);
            cells_[row * width_ + x] = static_cast<std::uint8_t>((Heat(x, row) + below) >> 3);
        }
    }
}

void FlameField::Draw(ScreenBuffer& destination, int x, int y, bool doubled) const {
    const int scale = doubled ? 2 : 1;
    ForEachPixel(destination, {x, y, width_ * scale, height_ * scale},
                 [&](Pixel& pixel, int column, int row) {
                     const int heat = Heat(column / scale, row / scale);
                     pixel = Tint(pixel, FirePalette[heat], opacity_[heat] >> 3);
                 });
}

// Offsets count from the corner of the cut rectangle, not of the one asked for.
ScreenRegion::ScreenRegion(const ScreenBuffer& source, const Rect& rect)
    : rect_(Intersection(rect, ScreenRect)) {
    for (int y = rect_.y; y < rect_.y + rect_.h; ++y) {
        const auto row = RowOf(source, rect_, y);
        pixels_.insert(pixels_.end(), row.begin(), row.end());
    }
}

void ScreenRegion::DrawShaded(ScreenBuffer& destination, int x, int y) const {
    ForEachPixel(destination, {x, y, rect_.w, rect_.h}, [this](Pixel& pixel, int column, int row) {
        const Pixel colour = pixels_[row * rect_.w + column];
        const Levels c = Unpack(colour);
        // The strongest component decides, so pure blue covers as fully as white.
        pixel = Tint(pixel, colour, std::max({c.red, c.green, c.blue}));
    });
}

}  // namespace vanteris
