#pragma once

#include <string>
#include <string_view>

#include "bake/picture.h"

namespace vanteris::bake {

struct SvgOptions {
    int oversample = 1;   // Draws this many times larger, then shrinks: smoother lighting, and slower.
    std::string element;  // The id of the only element to draw, if any.
};

// Draws an SVG document that may hold <layer> elements (docs/assets.md) but nothing else of a template.
// The hot spot is the origin of its coordinates.
Picture RenderSvg(std::string_view document, const SvgOptions& options = {});

}  // namespace vanteris::bake
