#pragma once

#include "base/sort_list.h"

namespace vanteris {

struct Dieu;
struct Node;

// The races of `PartieEnCours` that the god may create on the node, keyed by terrain score, minus the price,
// and number. While `bInterDirect` is set, only those fit to be a god's first people.
ListeTri ifnListeRacesCreables(const Dieu& dieu, const Node& node);

}  // namespace vanteris
