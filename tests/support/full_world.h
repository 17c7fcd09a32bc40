#pragma once

#include "state/partie.h"

namespace vanteris::test {

// A game with a record in every list that a saved game holds, numbered as a load numbers them. God 1 is the
// player's and god 2 the chaos god. Each bubble has `breadth` nodes, each node as many populations, and each
// population as many cities.
Partie FullWorld(int bubbles = 1, int breadth = 1);

}  // namespace vanteris::test
