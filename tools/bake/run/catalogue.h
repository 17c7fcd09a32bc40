#pragma once

#include <string>
#include <vector>

#include "bake/recipe.h"

namespace vanteris::bake {

// All that the manifests declare.
struct Catalogue {
    std::vector<Asset> assets;
    std::vector<std::string> errors;
};

// Reads every .bake file. The game ignores case in paths, so the outputs' folders are put in capitals, and
// names that differ only by case are one name declared twice.
Catalogue ReadCatalogue(SourceTree& sources);

}  // namespace vanteris::bake
