#pragma once

#include <string_view>

namespace vanteris {

// Loads a slot as the running game and enters the screen where the player stood, which it leaves in `cInter`.
// When asked, it then makes the running game's folder a copy of the slot.
bool ifnRestaurePartie(std::string_view slot, bool copyToAuto);

}  // namespace vanteris
