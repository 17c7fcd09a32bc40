#pragma once

// A place's value worked out from scratch: its people, its bare worth and the upkeep of the permanent powers
// in force on it and below it. Nothing is stored.

#include "state/bulle.h"

namespace vanteris {

int ifnDegenesPouvPerm(const RecordList<PouvPerm>& list);
int ifnDegenesVille(const Pop& pop, const Ville& ville);
int ifnDegenesPop(const Pop& pop);
int ifnDegenesNode(const Node& node);
int ifnDegenesBulle(const Bulle& bulle);

}  // namespace vanteris
