#pragma once

#include "rules/combat.h"

namespace vanteris {

// What the end of a combat does to the two gods and their possessions; the player's is side A.
// True when it leaves the player without an opponent, which ends the game.
bool SettleCombat(Dieu& player, Dieu& opponent, ResultatCombat result, Partie& partie);

}  // namespace vanteris
