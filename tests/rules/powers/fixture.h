#pragma once

#include "rules/powers/costs.h"
#include "rules/powers/effects.h"
#include "support/world.h"

namespace vanteris::test {

// Every power costs 40 to use, 7 a level to keep and lasts 3 turns. Ten people of race 1 are worth 1.
//
//   god 1, the user: rank 5, 10000 flux      god 2, its rival: rank 3, 1000 flux      god 3: chaos
//   bubble 1 of god 1, worth 1110            bubble 2 of god 2, worth 100
//     node 1: the centre                       node 1: the centre
//     node 2: size 2, worth 1010               node 2: worth 100
//       population 1 of god 1, worth 410: city 1 of 3000 people, city 2 of 1100
//       population 2 of god 2, worth 200: city 1 of 2000 people
//     node 3: size 0, worth 100
//
// The generator then draws 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962.
class PowersTest : public WorldTest {
protected:
    static constexpr Adresse Domain{1};
    static constexpr Adresse Abroad{2};
    static constexpr Adresse Planet{1, 2};
    static constexpr Adresse Moon{1, 3};
    static constexpr Adresse People{1, 2, 1};
    static constexpr Adresse Capital{1, 2, 1, 1};
    static constexpr Adresse Town{1, 2, 1, 2};
    static constexpr Adresse Nursery{BulleNursery, 1};

    PowersTest() { Rebuild(); }
    void Rebuild();

    Dieu& User() { return *partie.pLDieux.Find(1); }
    Dieu& Rival() { return *partie.pLDieux.Find(2); }
    Dieu& Chaos() { return *partie.pLDieux.Find(3); }
    Lieu At(const Adresse& adresse) { return TrouveLieu(partie, adresse, &User()); }
    void SetBaseCost(int power, int cost) { partie.pLPouvoirs.Find(power)->iCoutUsage = cost; }

    // A use by god 1, at level 2, with god 2 as its target god.
    Action Aim(int power, int kind, const Adresse& target = {}, std::initializer_list<int> params = {});
    int Use(Action action) { return fnPouvUtilise(action.iIdPouvoir, &User(), partie, action); }
    int Cost(Action action) { return ifnPouvCout(action.iIdPouvoir, User(), partie, action); }
    // How many actions the orders file holds.
    int Journaled() const;
};

}  // namespace vanteris::test
