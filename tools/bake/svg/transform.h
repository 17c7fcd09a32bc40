#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

namespace vanteris::bake {

// Numbers parted by blanks or commas.
std::vector<double> ParseNumbers(std::string_view text);
// SVG's translate, scale, rotate, skewX, skewY and matrix.
cairo_matrix_t ParseTransform(std::string_view text);

}  // namespace vanteris::bake
