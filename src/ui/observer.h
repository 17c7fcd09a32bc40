#pragma once

// All that the driver sees of the interface besides its picture. The game itself reads neither.

#include <vector>

#include "engine/display.h"

namespace vanteris {

// Set by the driver. The dispatcher calls it as it enters each screen.
inline void (*ScreenEnteredHook)(int screen) = nullptr;

// Set by the interface: the rectangles of the widgets that would take a click now.
inline std::vector<Rect> (*LiveWidgetsHook)() = nullptr;

}  // namespace vanteris
