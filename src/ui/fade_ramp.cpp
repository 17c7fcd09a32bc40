/*
 * Builds a single row of blend levels for the requested step, then copies its visible part into
 * each line of the area, so the wipe is the same at every height.
 */
#include "ui/fade_ramp.h"

#include <algorithm>
#include <vector>

#include "engine/blend.h"
#include "engine/clip.h"

namespace vanteris {
namespace {

constexpr int LastStep = 10;
constexpr int PixelsPerLevel = 3;
// How far the front travels beyond the area.
constexpr int Overrun = 62;

std::vector<std::uint8_t> RampRow(int width, int step, RampStart start) {
    const bool bright = start == RampStart::Bright;
    std::uint8_t level = bright ? MaxLevel : 0;
    std::vector<std::uint8_t> row(width + Overrun, level);
    // Bright moves the front rightwards as the step grows, Dark moves it back. For a width of 640
    // the row is 702 long: at step 3 the front is at 210 for Bright and at 491 for Dark.
    const int front = (width + Overrun) * (bright ? step : LastStep - step) / LastStep;
    for (int behind = 1; behind <= front; ++behind) {
        if (behind % PixelsPerLevel == 0) {
            if (!bright && level < MaxLevel) {
                ++level;
            } else if (level > 0) {
                --level;
            }
        }
        row[front - behind] = level;
    }
    return row;
}

}  // namespace

void FillFadeRamp(std::span<std::uint8_t, ScreenWidth * ScreenHeight> levels, const Rect& area, int step,
                  RampStart start) {
    // An area partly off the screen keeps its ramp: the copy skips the columns cut off on the
    // left.
    const Rect shown = Intersection(area, ScreenRect);
    if (shown.w <= 0) return;
    const std::vector<std::uint8_t> row = RampRow(area.w, std::clamp(step, 0, LastStep), start);
    for (int y = shown.y; y < shown.y + shown.h; ++y)
        std::copy_n(row.begin() + (shown.x - area.x), shown.w, levels.begin() + y * ScreenWidth + shown.x);
}

}  // namespace vanteris
