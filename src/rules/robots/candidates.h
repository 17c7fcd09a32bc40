#pragma once

// What a robot could do. It lists thousands of things before each one it plays, so a candidate is a sketch,
// and only becomes an action when it is needed as one.

#include <array>
#include <vector>

#include "state/action.h"
#include "state/lieu.h"

namespace vanteris {

struct DefRace;
struct Pouvoir;

struct Candidate {
    ClasseAction cClasse = ActionPouvoir;
    int iTypeCible = -1;
    const Pouvoir* pouvoir = nullptr;  // null for an answer
    Adresse target{};
    int iIdDemande = -1;
    std::array<int, 5> params = {-1, -1, -1, -1, -1};  // `iParam1` to `iParam5`
    // For a new population: its race, and the angles of its city.
    const DefRace* race = nullptr;
    double dParam1 = -1, dParam2 = -1;
};

// The action acts at the god's rank.
Action ActionOf(const Candidate& candidate, const Dieu& dieu);
// The population starts as the catalogue describes its race.
Candidate NewPopulation(const Pouvoir& creation, const DefRace& race, const Bulle& bulle, const Node& node);
// Whether a robot would create that race on the node, whatever it brings.
bool RobotMayCreate(const DefRace& race, const Dieu& dieu, const Node& node);

// Refills the list with what the robot's plan calls for or, when that is nothing, with all that it may buy,
// use or answer. The places of new nodes and cities are drawn here.
void fnRobotCandidats(Dieu& dieu, const Partie& partie, std::vector<Candidate>& candidates);

}  // namespace vanteris
