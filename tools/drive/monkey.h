#pragma once

#include "drive/script.h"

namespace vanteris::drive {

// One gesture of a player who understands nothing but is curious: mostly a click on a live widget, by
// preference one that is untried or leads to a screen it has seen little of. It keeps to the game that is
// running, never quits and never plays over the network. Throws `Failure` when nothing gets it off a screen.
void MakeRandomInput(Run& run);

}  // namespace vanteris::drive
