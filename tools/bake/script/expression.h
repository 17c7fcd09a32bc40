#pragma once

#include <string_view>

#include "bake/script/value.h"

namespace vanteris::bake {

// Computes an expression such as `state == 1 ? 8 * sin(360 * t) : sizes[n - 1]`.
Value Evaluate(std::string_view expression, const Scope& scope);

// The length of the `{expression}` with which `text` starts, or 0. A brace followed by a blank opens none,
// which leaves room for style sheets.
std::size_t BracesLength(std::string_view text);
// `text` with each `{expression}` replaced by its value. A lone expression keeps its type.
Value Substitute(std::string_view text, const Scope& scope);

// The length of the name of a variable with which `text` starts, or 0.
std::size_t NameLength(std::string_view text);

}  // namespace vanteris::bake
