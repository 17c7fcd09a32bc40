#pragma once

// The player's moves in a divine combat. Both gods, `pMemDieu` and `pMemDieuCible`, must exist.

#include "state/action.h"

namespace vanteris {

// Aimed at the opponent.
Action CombatMove(ClasseAction kind);
// The same, at the ranks of the two gods.
Action PowerMove(int power);

int MoveCost(Action move);
// Paying for it would leave something of the step's reserve.
bool WithinReserve(const Action& move);

}  // namespace vanteris
