#pragma once

// Tumul, the chaos god, feeds on what the other gods destroy.

#include <string_view>

#include "state/lieu.h"

namespace vanteris {

// Raised while chaos is strong and holds a bubble; the game cannot be won meanwhile.
extern bool bAlerteTumul;

// The `cStrategie` of the chaos god and of the first robot.
constexpr std::string_view DefaultStrategy = "751693428";

Dieu& fnCreeDieuTumul(Partie& partie);
// The chaos god in play, created when there is none.
Dieu& ifnDieuTumul(Partie& partie);
// Brings `bAlerteTumul` up to date.
void fnAlerteTumul(Partie& partie);
// Gives the energy to the chaos god and to the chaos counters of the action's target. Returns the bubble's
// new counter, -1 when the bubble is missing, or the god's new flux when the action names none.
int fnNourritTumul(Partie& partie, const Action& action, int energy);

}  // namespace vanteris
