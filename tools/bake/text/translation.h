#pragma once

// The texts of one language, gathered from every .txt file of its folder (docs/assets.md).

#include <map>
#include <string>
#include <vector>

#include "bake/recipe.h"
#include "bake/text/statements.h"

namespace vanteris::bake {

enum class TextKind { UiString, Message, PowerName, RaceName };

struct Text {
    int number = 0;                 // Of all but messages.
    std::vector<SourceLine> lines;  // As the game breaks them; at least one.
};

// By key: "8", "IN000101", "power 12" or "race 3".
using Texts = std::map<std::string, Text>;

// The texts of one kind in the recipe's `language`, a folder beside the manifest. Throws for one that is
// defined twice, holds a character without a glyph, or is only found in others of the recipe's `languages`.
Texts ReadTexts(const Recipe& recipe, TextKind kind);

}  // namespace vanteris::bake
