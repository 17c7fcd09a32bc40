/*
 * Checks the price of powers and actions against sums worked out by hand. A table covers the
 * general formulas, and further tests take the prices that depend on special nodes, bubbles,
 * lasting powers, shields or the class of the action. The prices are read from the state of the
 * world, so a test first changes that state and then asks for the cost. Most expected values are
 * written in terms of a base cost of 40.
 */
#include <climits>

#include "rules/powers/fixture.h"

namespace vanteris::test {
namespace {

using Costs = PowersTest;

// The sizes, the rank and the flux set first enter some of the prices below, so changing them
// shifts the expected values.
TEST_F(Costs, FollowTheirFormulas) {
    At(Capital).ville->cTaille = 3;
    At(Town).ville->cTaille = 2;
    Chaos().cRang = 4;
    Rival().iFluxDivin = 1019;
    // Powers in one row share a rule and are priced one by one. Sums are left unfinished to show
    // the base and the supplement, as in 40 + 60, where the remark gives the exact value before
    // the fraction is dropped. The last rows hold the limits: adding to INT_MAX stays at INT_MAX
    // instead of overflowing, and INT_MIN gives 0 and not a negative price.
    const struct {
        std::vector<int> powers;
        Adresse target;
        std::vector<int> params;
        int cost;
        int kind = CibleNode;
    } cases[] = {
        {{-5, 0, 13, 95, 108, 109, 118}, Planet, {}, 0},
        {{3, 73, 74, 102, 104, 106, 117}, Planet, {9, 9}, 40},
        {{1, 24, 81, 99}, Planet, {9}, 2 * 40},
        {{2, 53, 54, 55, 103, 105, 107}, Capital, {}, 5 * 40},
        {{4}, Domain, {}, 0},
        {{5}, Planet, {}, 3 * 40},
        {{5}, Moon, {}, 40},
        {{6}, Domain, {}, 4 * 40},
        {{10, 44}, Domain, {}, 0},
        {{10, 44}, Abroad, {}, 40},
        {{27, 77, 94, 97, 112}, Planet, {25}, 65},
        {{28}, Domain, {1, 3, 1}, 40 + 400},
        {{28}, Domain, {1, 0, 3}, 40 + 200},
        {{29}, Abroad, {1}, 40 + 60},  // 60.5
        {{30}, {}, {}, 40 + 101},
        {{46}, Capital, {}, 3 * 40, CibleVille},
        {{46}, Capital, {}, 5 * 40, CiblePop},
        {{47, 48}, Moon, {1, 2, 1, 30}, 40 + 24},  // 24.6
        {{50, 51, 52}, Domain, {}, 40},
        {{56}, {}, {}, 40 + 1000},
        {{57}, {}, {}, 40 + 55},
        {{59}, Planet, {}, 40 + 1020},
        {{60}, Domain, {}, 40 + 1121},
        {{61, 75, 76}, Abroad, {}, 0},
        {{68}, Domain, {2}, (4 + 2) * 40},
        {{68}, Domain, {-1}, (4 + 5) * 40},
        // The characteristics add up to 14: the race is worth 1500 / 14 = 107.
        {{84}, Planet, {1, 0, 0, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2, 9500}, 1016},
        {{88}, Planet, {}, 40 + 101},
        {{96}, Planet, {250}, 3},
        {{96}, Planet, {-50}, 1},
        {{110}, Domain, {}, 832 + 40},

        // Missing targets and absurd parameters.
        {{5, 6, 44, 47, 48}, {9, 9}, {9}, 0},
        {{4, 10, 21, 28, 29, 46, 50, 59, 60, 61, 75, 84, 88, 110}, {9, 9}, {9, 4, 1}, 40},
        {{94}, {}, {INT_MAX}, INT_MAX},
        {{94, 96}, {}, {INT_MIN}, 0},
    };
    for (const auto& each : cases) {
        for (int power : each.powers) {
            Action action = Aim(power, each.kind, each.target);
            // Parameters are numbered from 1, hence the increment before use. Those that a row
            // does not list keep what Aim gave them.
            std::ranges::for_each(each.params, [&, n = 0](int param) mutable { action.Param(++n) = param; });
            EXPECT_EQ(Cost(action), each.cost) << "power " << power;
        }
    }
}

// The nodes are really created through Use, because the price counts what stands in the bubble.
// Three of them bring it to 3 x 2 x 40 = 240.
TEST_F(Costs, SpecialNodesMultiplyTheOthers) {
    for (int made = 0; made < 3; ++made) Use(Aim(PouvCreationNodeSpecial, CibleBulle, Domain, {11}));
    EXPECT_EQ(Cost(Aim(PouvPermBulle4, CibleBulle, Domain)), 3 * 2 * 40);
}

// The second bubble is handed to god 1 so that it enters the sum. Its 119 adds just 5, as the
// fraction is dropped for each bubble before adding and not from the total.
TEST_F(Costs, MemoryTruncatesEachBubble) {
    At(Abroad).bulle->iIdDieu = 1;
    At(Abroad).bulle->iDegenes = 119;
    EXPECT_EQ(Cost(Aim(PouvMemorisation, CibleSoi)), 40 + 55 + 5);
}

// The parameter is a position in the list, not the number of a power: 1 finds the record of power
// 2, priced 40 + 100. The second starts from 40 + 205 = 245, which its rank raises to 318.5, cut
// to 318. Position 3 is past the end and costs nothing.
TEST_F(Costs, RemovalPricesTheRecordThatItRemoves) {
    auto& list = At(Capital).ville->pLPouvPerm;
    fnAjoutePouvPerm(list, {.iIdPouv = 2, .cRang = 1, .iProtection = 100});
    fnAjoutePouvPerm(list, {.iIdPouv = 1, .cRang = 8, .iProtection = 205});
    EXPECT_EQ(Cost(Aim(PouvRetirePouvPerm, CibleVille, Capital, {1})), 140);
    EXPECT_EQ(Cost(Aim(PouvRetirePouvPerm, CibleVille, Capital, {2})), 318);  // 245 x 1.3
    EXPECT_EQ(Cost(Aim(PouvRetirePouvPerm, CibleVille, Capital, {3})), 0);
}

// Without a shield on the bubble these powers cost nothing there, as the table above shows, so the
// whole price comes from the obstacles.
TEST_F(Costs, ShieldsStopEverybodyAndBarriersOnlyChaos) {
    SetBaseCost(PouvBouclier, 30);
    SetBaseCost(PouvBarriere, 50);
    fnAjoutePouvPerm(At(Abroad).bulle->pLPouvPerm, {.iIdPouv = PouvBouclier, .cRang = 2});
    fnAjoutePouvPerm(At(Abroad).bulle->pLPouvPerm, {.iIdPouv = PouvBarriere, .cRang = 1});
    EXPECT_EQ(Cost(Aim(PouvTunnel75, CibleBulle, Abroad)), 340);
    EXPECT_EQ(Cost(Aim(PouvRevelation, CibleBulle, Abroad)), 660);
    // The barrier starts to count once the user is of the type DieuTumul, adding 240 to the tunnel
    // and 500 to the revelation.
    User().iTypeDieu = DieuTumul;
    EXPECT_EQ(Cost(Aim(PouvTunnel76, CibleBulle, Abroad)), 340 + 240);
    EXPECT_EQ(Cost(Aim(PouvRevelation, CibleBulle, Abroad)), 660 + 500);
}

// The first call finds no power in the action and writes its own number there. The second keeps
// that number, so it applies the rule of PouvProtectionDrain, five times the base, to the 55 of
// PouvFluxDivin. The order of the two calls therefore matters.
TEST_F(Costs, TheActionGivesTheBaseAndTheNumberTheRule) {
    SetBaseCost(PouvFluxDivin, 55);
    Action action = Aim(-1, CibleDieu);
    EXPECT_EQ(ifnPouvCout(PouvFluxDivin, User(), partie, action), 110);
    EXPECT_EQ(action.iIdPouvoir, PouvFluxDivin);
    EXPECT_EQ(ifnPouvCout(PouvProtectionDrain, User(), partie, action), 5 * 55);
}

// The god named in the action sets the price, here 3 x 40 for god 2. An object costs nothing, a
// purchase costs the power's purchase price, and buying an unknown power such as 200 gives 0.
TEST_F(Costs, AnActionIsPricedByItsClassForItsOwnGod) {
    Action action = Aim(PouvProtectionDrain, CibleSoi);
    action.iIdDieu = 2;
    EXPECT_EQ(ifnCoutAction(action, partie), 3 * 40);
    action.cClasse = ActionObjet;
    EXPECT_EQ(ifnCoutAction(action, partie), 0);
    action.cClasse = ActionAchat;
    EXPECT_EQ(ifnCoutAction(action, partie), 500);
    action.iIdPouvoir = 200;
    EXPECT_EQ(ifnCoutAction(action, partie), 0);
}

}  // namespace
}  // namespace vanteris::test
