#pragma once

#include "bake/picture.h"
#include "bake/recipe.h"

namespace vanteris::bake {

// Paints one frame in C++, for a manifest's `draw @name`. It obeys the rules of a generator (recipe.h):
//
//     Picture PaintPlanet(const Recipe& frame) { ... }
//     const Painter planet("planet", PaintPlanet);
using Painter = Registered<Picture>;

// Draws "file.svg", "file.svg#element" or "@painter" with the recipe's variables.
Picture Draw(const Recipe& recipe, std::string_view source);
// Draws one of `Recipe::Frames`, and applies its `trim` and `hot`.
Picture DrawFrame(const Recipe& frame);
// The picture of a declaration that must have exactly one frame.
Picture DrawOnlyFrame(const Recipe& recipe);

// Without its transparent margins, the hot spot staying where it was. One pixel is left of an empty picture.
Picture Trimmed(const Picture& picture);

}  // namespace vanteris::bake
