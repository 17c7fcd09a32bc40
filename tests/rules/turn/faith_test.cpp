/*
 * Belief records and loyalties are set by hand, the faith or the credo phase is run, and the
 * records, messages and requests it leaves are compared. Cities and their population hold separate
 * records, so a test may set one and read the other. Where a table is run on one place, state
 * carries over from row to row unless the loop resets it.
 */
#include "fixture.h"
#include "rules/turn/phases.h"

namespace vanteris::test {
namespace {

using FaithTurn = TurnTest;

TEST_F(FaithTurn, RequestsCompoundOnFaithAndLoyalty) {
    ParamDemande row;
    row.szCode = "DV000101";
    row.pLIdCredoAnnulant = {3};
    row.pLIdCredoModifOKMoins = {7};
    row.pLIdCredoModifNOKPlus = {9};
    // A god who holds credo 3 satisfies this request. The player is given it just below and the
    // rival is not, which makes one city heard and the other unheard.
    ifnAjouteParamDemande(partie.pLParamsDemandes, row);
    fnAjouteCredo(player.pLCredo, 3, 0);
    const Lieu heard = Settle(player), unheard = Settle(rival);
    for (const Lieu& lieu : {heard, unheard}) {
        for (const char* id : {"DV000101", "unlisted", "DV000101"})
            ifnAjouteDemande(lieu.ville->pLDemandes, {.aczIdMess = id});
    }
    // Two of the three requests are listed, and each changes the values by a tenth of what they
    // have become. Loyalty goes 10000, 11000, 12100 when heard and 10000, 9000, 8100 when not;
    // faith starts at 15000 and follows the same factors. The unlisted request changes nothing.
    fnFinTour_Credo(partie);
    EXPECT_EQ((Numbers{heard.ville->iLoyaute, ifnScoreFoi(heard.ville->pLFoi.First())}),
              (Numbers{12100, 18150}));
    EXPECT_EQ((Numbers{unheard.ville->iLoyaute, ifnScoreFoi(unheard.ville->pLFoi.First())}),
              (Numbers{8100, 12150}));
    // The effect stays with the city that asked; the population's own record is not touched in
    // this phase.
    EXPECT_EQ(ifnScoreFoi(heard.pop->pLFoi.First()), 15000);
    for (const auto& [pop, key] : {std::pair(heard.pop, 7), std::pair(unheard.pop, 9)}) {
        ASSERT_EQ(pop->pLCredo.Count(), 1);
        EXPECT_EQ((Numbers{pop->pLCredo.First()->iIdent, pop->pLCredo.First()->iValeur}), (Numbers{key, 10}));
    }
}

TEST_F(FaithTurn, LoyaltyIsTheMeanOverTheInhabitants) {
    const Lieu lieu = Settle(player), deserted = Settle(player, 0);
    lieu.ville->iLoyaute = 50;
    AddCity(*lieu.pop, 3000).iLoyaute = 100;
    AddCity(*lieu.pop).bDetruite = 1;
    // (1000 * 50 + 3000 * 100) / 4000 is 87.5, cut to 87. The destroyed city has no weight, and a
    // people without inhabitants, which leaves nothing to divide by, stays at 10000.
    fnFinTour_Credo(partie);
    EXPECT_EQ(lieu.pop->iLoyaute, 87);
    EXPECT_EQ(deserted.pop->iLoyaute, 10000);
}

TEST_F(FaithTurn, FaithWanesAfterTheAgeOfFive) {
    const Lieu lieu = Settle(player, 189);
    const Foi start{player.iIdent, 0, 109, 50, 30};
    *lieu.ville->pLFoi.First() = *lieu.pop->pLFoi.First() = start;
    lieu.pop->iAge = 5;
    fnFinTour_Foi(partie);
    EXPECT_EQ(*lieu.ville->pLFoi.First(), start);
    // Each level passes a tenth of what it held before, rounded down, to the next: 10 of 109, 5 of
    // 50 and 3 of 30. That gives 99, 50 + 10 - 5 = 55, 30 + 5 - 3 = 32 and 3, still 189 people.
    lieu.pop->iAge = 6;
    fnFinTour_Foi(partie);
    EXPECT_EQ(*lieu.ville->pLFoi.First(), (Foi{player.iIdent, 0, 99, 55, 32, 3}));
    EXPECT_EQ(*lieu.pop->pLFoi.First(), *lieu.ville->pLFoi.First());
}

TEST_F(FaithTurn, AnotherGodsRecordTakesNoMoreThanTheCitysGodHas) {
    const int a = rival.iIdent, b = player.iIdent;
    // The other god's record sets the amounts that move: 100 of its 1000 and 20 of its 200.
    // Applied to the city's god this gives 500 - 100 = 400, 500 + 100 - 20 = 580 and 20. In the
    // second row only 30 can move at the first level and none at the second. In the third, a count
    // of -1000 moves nobody.
    const struct {
        Foi first, own, after;
    } cases[] = {
        {{a, 0, 1000, 200}, {b, 0, 500, 500}, {b, 0, 400, 580, 20}},
        {{a, 0, 1000, 200}, {b, 0, 30, 0, 0, 0, 970}, {b, 0, 0, 30, 0, 0, 970}},
        {{a, 0, -1000}, {b, 0, 1000}, {b, 0, 1000}},
    };
    for (const auto& [first, own, after] : cases) {
        const Lieu lieu = Settle(rival);
        lieu.pop->iAge = 6;
        // Settling for one god and then handing the people over makes the two gods differ, which
        // the table needs.
        DonnePopA(*lieu.pop, b);
        for (const Foi& foi : {first, own}) fnAjouteFoi(lieu.ville->pLFoi, foi);
        fnFinTour_Foi(partie);
        EXPECT_EQ(*lieu.ville->pLFoi.Last(), after);
    }
}

TEST_F(FaithTurn, ALowFaithIsReported) {
    const int id = player.iIdent;
    const std::tuple<Foi, Ids, Numbers> cases[] = {
        {{id, 0, 50, 0, 0, 0, 50}, {}, {}},
        {{id, 0, 0, 60, 10, 10, 20}, {"E0020201"}, {10, 9, 8}},
        {{id, 0, 0, 40, 0, 30, 30}, {"E0020101"}, {9}},
        {{id}, {}, {}},
    };
    const Lieu lieu = Settle(player, 100);
    for (const auto& [foi, messages, pleas] : cases) {
        *lieu.ville->pLFoi.First() = foi;
        // Requests would otherwise pile up over the rows, since one place serves them all. The
        // last row has no believers at any level and raises neither message nor request.
        lieu.pop->pLDemandes.Clear();
        fnFinTour_Foi(partie);
        EXPECT_EQ(TakeMessages(player), messages);
        EXPECT_EQ(Pleas(*lieu.pop), pleas);
    }
}

// The score before is that of the city's god, 100; the score after is that of the population's.
TEST_F(FaithTurn, AFallInFaithIsReported) {
    const Lieu lieu = Settle(rival, 10);
    // Only the city changes god here; its population still belongs to the rival, so the two scores
    // come from different records.
    lieu.ville->iIdDieu = player.iIdent;
    fnAjouteFoi(lieu.ville->pLFoi, {.iIdDieu = player.iIdent, .fideles = 10});
    for (const auto& [faithful, messages] : {std::pair(4, Ids{"E0010101"}), {5, {"E0010201"}}, {9, {}}}) {
        fnAjouteFoi(lieu.ville->pLFoi, {.iIdDieu = rival.iIdent, .fideles = faithful});
        fnFinTour_Foi(partie);
        EXPECT_EQ(TakeMessages(player), messages);
    }
}

TEST_F(FaithTurn, APeopleTurnsToAStrictlyStrongerFaith) {
    const Lieu lieu = Settle(player);
    // An equal 1000 leaves the people with its god, and one more believer is enough to turn it.
    // The city follows its population.
    for (const auto& [pious, dieu] : {std::pair(1000, &player), std::pair(1001, &rival)}) {
        fnAjouteFoi(lieu.pop->pLFoi, {.iIdDieu = rival.iIdent, .pieux = pious});
        fnFinTour_Foi(partie);
        EXPECT_EQ(lieu.pop->iIdDieu, dieu->iIdent);
        EXPECT_EQ(lieu.ville->iIdDieu, dieu->iIdent);
    }
}

}  // namespace
}  // namespace vanteris::test
