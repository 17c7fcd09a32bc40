#pragma once

// What a robot could do. It lists thousands of things before each one it plays, so a candidate is a sketch,
// and only becomes an action when it is needed as one.

#include <array>
#include <map>
#include <vector>

#include "state/action.h"
#include "state/lieu.h"

namespace vanteris {

struct DefRace;
struct Pouvoir;
struct Communaute;

struct Candidate {
    ClasseAction cClasse = ActionPouvoir;
    int iTypeCible = -1;
    const Pouvoir* pouvoir = nullptr;  // null for an answer
    Adresse target{};
    int count = 1;  // answers do nothing, so one candidate stands for all those of a place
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

// Counts a god's requests during its turn. They are never removed, so that an old people holds tens of
// thousands, and a list is only read again when it has grown.
class RequestCounter {
public:
    int Count(int iIdDieu, const Adresse& place, const Communaute& people);

private:
    struct Tally {
        int all = 0;
        int own = 0;
    };
    std::map<std::array<int, 4>, Tally> tallies_;
};

// Refills the list with what the robot's plan calls for or, when that is nothing, with all that it may buy,
// use or answer. The places of new nodes and cities are drawn here.
void fnRobotCandidats(Dieu& dieu, const Partie& partie, RequestCounter& requests,
                      std::vector<Candidate>& candidates);

}  // namespace vanteris
