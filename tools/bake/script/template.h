#pragma once

#include <string>

#include "bake/recipe.h"

namespace vanteris::bake {

// The text of `file` with its expressions, directives and macros (docs/assets.md) worked out, starting from
// the recipe's variables. `file` may be one that a generator made up; its path then places its includes.
std::string ExpandTemplate(const Recipe& recipe, const SourceFile& file);

}  // namespace vanteris::bake
