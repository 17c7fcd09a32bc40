#pragma once

#include <vector>

#include "bake/recipe.h"

namespace vanteris::bake {

// The assets that a .bake file declares (docs/assets.md). Throws `BakeError`, with the file and the line.
std::vector<Asset> ReadManifest(const SourceFile& manifest);

}  // namespace vanteris::bake
