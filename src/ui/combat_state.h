#pragma once

// What a divine combat keeps while the player visits the power picker, and shares with the network.

#include <vector>

#include "state/action.h"

namespace vanteris {

// From the first step of a combat until its end.
inline bool bCombatDivin = false;
// The player's reserve for the current step.
inline int iFluxCombat = 0;
// The moves chosen in the current step.
inline std::vector<Action> aActionsCombat;
// Both sides' moves, as they go to the resolution.
inline RecordList<Action> pLActionsJoueur;
inline RecordList<Action> pLActionsAdversaire;

// The combat screen went to the power picker, with so many moves chosen.
inline bool bRetourChoixPouvoir = false;
inline int nActionsAvantChoix = 0;
// The encounter has already shown the opponent appear.
inline bool bSansIntroCombat = false;

// Hook: the dispatcher is about to drop a combat that has no result.
inline void (*CombatGivenUpHook)() = nullptr;

}  // namespace vanteris
