#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/fonts.h"

namespace vanteris {

// Lines narrower than `width`, broken at line ends, else at spaces, else within a word. A run of line ends
// counts as one. What follows the 65th line is dropped.
std::vector<std::string> WrapText(std::string_view text, int width, Font font);

}  // namespace vanteris
