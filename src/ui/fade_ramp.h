#pragma once

#include <cstdint>
#include <span>

#include "engine/display.h"

namespace vanteris {

enum class RampStart { Dark, Bright };

// Writes one of the steps, 0 to 10, of a sideways wipe into a screen-sized picture of blend levels. Left of
// the wipe's front, the level moves away from its start at every third pixel.
void FillFadeRamp(std::span<std::uint8_t, ScreenWidth * ScreenHeight> levels, const Rect& area, int step,
                  RampStart start);

}  // namespace vanteris
