#pragma once

#include <string>
#include <string_view>

#include "screens/common/look.h"

namespace vanteris {

class Ecran;

// Has the player type a name of at most `size` - 1 characters, centred on `at`, until it is not empty.
std::string PromptName(Ecran& screen, int size, Point at, std::string_view proposed, int colour = FullGold);

}  // namespace vanteris
