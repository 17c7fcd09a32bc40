#pragma once

// The orders that can be given at this moment, in the order in which they are listed.

#include <vector>

#include "ui/orders.h"

namespace vanteris {

// To the selected population, or else to `pMemDieuPantheon`. None when that selection is missing.
std::vector<NumeroOrdre> PossibleOrders(ClasseOrdre classe);

// The population's faith in its own god is below half of what it should be.
bool HasWeakFaith(const Pop& pop);

}  // namespace vanteris
