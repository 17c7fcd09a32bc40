#pragma once

// Each player numbers what it creates on its own machine, and the host may number it otherwise. So an order
// that has created something carries, in `iIdObjetCible`, the number that the newest record took there.

#include <vector>

namespace vanteris {

struct Action;
struct Partie;

enum class Creation { Aucune, Dieu, Bulle, Node, Pop };

Creation CreationOf(const Action& use);
// The numbers, oldest first, in the list to which this use adds; none for a use that adds to no list.
std::vector<int> NumbersBeside(const Action& use, Partie& partie);

}  // namespace vanteris
