#pragma once

// Readings of an action on which the cost of a power and its effect must agree.

#include <array>

#include "state/partie.h"

namespace vanteris {

// The power's `iCoutUsage`; 0 for a power that the catalogue lacks.
int BaseCost(int power, const Partie& partie);

// The level chosen in `iParam1`. Where nobody chose one, the user's rank.
int ChosenLevel(const Dieu& user, const Action& action);

// The bubble or the node for those kinds of target, the city for any other.
Site* TargetSite(const Lieu& lieu, int iTypeCible);

// The permanent powers of the target god, or of the target site.
RecordList<PouvPerm>* TargetPermanentPowers(Partie& partie, const Action& action);

// The characteristics given to a new population, in `iParam4` to `iParam17`.
std::array<int, CaracCount> ChosenCharacteristics(const Action& action);
// Fills in the creation of a population just as its race is defined.
void ChooseRace(Action& action, const DefRace& race);

}  // namespace vanteris
