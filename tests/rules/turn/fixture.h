#pragma once

#include <string>
#include <vector>

#include "support/world.h"

namespace vanteris::test {

using Ids = std::vector<std::string>;
using Numbers = std::vector<int>;

// A world with the player's god and a rival. From seed 1 the generator gives 41, 18467, 6334, 26500.
class TurnTest : public WorldTest {
protected:
    // The ids of the messages written to the god since the last call.
    Ids TakeMessages(const Dieu& dieu);
    // The numbers of the population's requests.
    static Numbers Pleas(const Pop& pop);
    // Makes the next draw leave that remainder.
    static void NextDraw(int remainder, int modulus);
    // Another people on the node, with one city.
    Lieu AddNeighbour(const Lieu& lieu, const Dieu& dieu, int inhabitants = 1000);

    Dieu& player = AddPlayer();
    Dieu& rival = AddGod();
};

}  // namespace vanteris::test
