#pragma once

// The traits that the player gives a new people, on their way from its creation to the founding of its city.

#include <array>

#include "state/race.h"

namespace vanteris {

inline std::array<int, 12> aiTraitsRace{};

// The need for mana is the one characteristic among them that is no trait.
constexpr int CaracOfTrait(int trait) { return trait < CaracBesoinMana ? trait : trait + 1; }

}  // namespace vanteris
