#pragma once

// The one font that needs no data file, for debug lines and the like. It has no line breaks.

#include <string_view>

#include "engine/display.h"

namespace vanteris {

int GdiTextWidth(std::string_view text);
int GdiTextHeight(std::string_view text);

// On a transparent background, with (x, y) its top left corner. It is cut to the screen, not to `ClipRect`.
void DrawSystemText(ScreenBuffer& buffer, std::string_view text, int x, int y, Pixel colour);

}  // namespace vanteris
