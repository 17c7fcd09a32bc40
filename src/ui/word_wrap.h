#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/fonts.h"

namespace vanteris {

// Lines narrower than `width`, broken at line ends, else at spaces, else within a word. A run of line ends
// counts as one. What follows the 65th line is dropped.
std::vector<std::string> WrapText(std::string_view text, int width, Font font);

// In the popup font, from `y` to above `bottom`. A line ends at the first space after `width` is reached, so
// it may pass it by a word.
void DrawParagraph(std::string_view text, int x, int y, int width, int bottom);

// What follows the first space, if there is one.
std::optional<std::string_view> SkipSpaces(std::string_view text);

}  // namespace vanteris
