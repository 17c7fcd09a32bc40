#pragma once

#include <string>
#include <string_view>

#include "bake/image.h"

namespace vanteris::bake {

// Reads "#rgb" or "#rrggbb"; throws `BakeError` for anything else.
Rgba ParseColour(std::string_view text);
// "#rrggbb".
std::string ColourText(Rgba colour);

// `from` at 0, `to` at 1, and no further.
Rgba Mix(Rgba from, Rgba to, double amount);
// The hue is in degrees, the others run from 0 to 1.
Rgba FromHsl(double hue, double saturation, double lightness);

}  // namespace vanteris::bake
