/*
 * A god's flux, rank and countdowns are set directly, one or two end-of-turn phases are run, and
 * the fields they leave are compared. Where both flux phases matter, income and ranks are settled
 * first and the check for debt comes second. The two gods come from the fixture and live through a
 * whole test, so loops put back the fields that the phase has changed.
 */
#include <climits>
#include "fixture.h"
#include "rules/turn/phases.h"

namespace vanteris::test {
namespace {

using GodsTurn = TurnTest;

// 1000 pious people bring 240 and cost 10.196.
TEST_F(GodsTurn, OwnNodesEarnAndTheNurseryOnlyCosts) {
    Settle(player);
    SettleNursery(player);
    Settle(player).node->bDetruit = 1;
    AddNeighbour(Settle(rival), player);
    player.iFluxCombat = 0;
    // The living node of one's own and the nursery cost 10.196 each, together 20.392, charged as
    // 21; only the first earns. So 1000 + 240 - 21 = 1219. The destroyed node and the people on
    // the rival's node neither earn nor cost.
    fnFinTour_FluxDieux(partie);
    EXPECT_EQ(player.iFluxDivin, 1219);
    EXPECT_EQ(player.iFluxDebutTour, 1000);
    EXPECT_EQ(player.iFluxCombat, 21);
}

TEST_F(GodsTurn, APeopleAbroadEarnsWhileItsNodeIsSelected) {
    const Lieu abroad = AddNeighbour(Settle(rival), player);
    player.iSelBulle = abroad.bulle->iIdent;
    player.iSelNode = abroad.node->iIdent;
    fnFinTour_FluxDieux(partie);
    // 1000 + 240 - 11, the cost of a single people being rounded up from 10.196.
    EXPECT_EQ(player.iFluxDivin, 1229);
}

TEST_F(GodsTurn, RankRisesOneStepAboveItsThreshold) {
    // A rise costs half of the old ceiling, and a tenth of it goes to iFluxCombat, both rounded
    // down. From rank 1, whose ceiling is 1259, 100000 - 629 = 99371 and 125. That flux is still
    // far above the next ceiling, 3981, yet one call raises one rank. A flux equal to the ceiling
    // is not enough, and rank 12 does not rise even at the largest int.
    const struct {
        int rank, flux, newRank, newFlux, combat, maxFlux;
    } cases[] = {{0, 2, 1, 2, 0, 1259},
                 {4, 39811, 4, 39811, 0, 39811},
                 {4, 39812, 5, 19907, 3981, 125983},
                 {1, 100000, 2, 99371, 125, 3981},
                 {12, INT_MAX, 12, INT_MAX, 0, 125892541}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flux);
        player.cRang = static_cast<std::int8_t>(c.rank);
        player.iFluxDivin = c.flux;
        player.iFluxCombat = 0;
        fnFinTour_FluxDieux(partie);
        EXPECT_EQ((Numbers{player.cRang, player.iFluxDivin, player.iFluxCombat, player.iMaxFlux}),
                  (Numbers{c.newRank, c.newFlux, c.combat, c.maxFlux}));
        const bool rose = c.newRank > c.rank;
        EXPECT_EQ(TakeMessages(player), rose ? Ids{"IN000101"} : Ids{});
        EXPECT_EQ(player.iCodeFinTour, rose ? 1 : 0);
    }
    // One event for each of the three rises, in the order they happened: the new ranks 1, 5 and 2,
    // each plus 6.
    EXPECT_EQ(player.pLIdEvents, (Ident{7, 11, 8}));
}

TEST_F(GodsTurn, CountdownsBringAGodBack) {
    player.bEndormi = rival.bEndormi = 1;
    player.iToursSommeil = 2;
    player.acPileInter[3] = InterSommeil;
    player.cCptCredo = 1;
    player.bCredoModifiable = 0;
    rival.iToursPhenix = 1;
    fnFinTour_FluxDieux(partie);
    // A sleep of 2 and a credo count of 1 both outlast the first call, while a iToursPhenix of 1
    // runs out in it.
    EXPECT_EQ((Numbers{player.bEndormi, player.cInter, player.bCredoModifiable}), (Numbers{1, 62, 0}));
    EXPECT_EQ((Numbers{rival.bEndormi, rival.cInter, rival.iCodeFinTour}), (Numbers{0, 8, 6}));
    fnFinTour_FluxDieux(partie);
    EXPECT_EQ((Numbers{player.bEndormi, player.cInter, player.iCodeFinTour}), (Numbers{0, 8, 5}));
    EXPECT_EQ(player.acPileInter[3], InterAucun);
    EXPECT_EQ(player.bCredoModifiable, 1);
}

TEST_F(GodsTurn, ARiseInRankWakesASleeper) {
    player.bEndormi = 1;
    player.iToursSommeil = 9;
    player.iFluxDivin = 2000;
    fnFinTour_FluxDieux(partie);
    // The nine turns left are dropped at once. The end-of-turn code is the one for waking, 5, and
    // not the 1 that a rise alone gives.
    EXPECT_EQ((Numbers{player.bEndormi, player.iToursSommeil, player.iCodeFinTour, player.cInter}),
              (Numbers{0, 0, 5, 14}));
}

TEST_F(GodsTurn, DebtEliminatesAllButAYoungRobot) {
    // Turn 4 still spares the robot, which is put back to 2000, and turn 5 does not. The player
    // gets no such grace.
    partie.iCptTour = 4;
    player.iFluxDivin = rival.iFluxDivin = -1;
    rival.cRang = 2;
    fnFinTour_FluxDieux(partie);
    fnFinTour_ControleFlux(partie);
    EXPECT_EQ((Numbers{player.bElimine, player.iCodeFinTour}), (Numbers{1, 15}));
    EXPECT_EQ((Numbers{rival.bElimine, rival.iFluxDivin}), (Numbers{0, 2000}));

    partie.iCptTour = 5;
    rival.iFluxDivin = -1;
    fnFinTour_FluxDieux(partie);
    fnFinTour_ControleFlux(partie);
    EXPECT_EQ(rival.bElimine, 1);
}

TEST_F(GodsTurn, AFallingFluxIsReportedFromTheSecondTurn) {
    player.iMaxFlux = 1259;
    // The flux is below the 5000 of the turn's start in both rows, but only turn 2 reports it. The
    // threshold is a tenth of the flux, held to a tenth of iMaxFlux: 99.5 gives 100, and 1995 is
    // cut to 1259, which gives 126.
    for (const auto& [turn, flux, threshold] : {std::tuple(1, 995, 100), std::tuple(2, 1995, 126)}) {
        partie.iCptTour = turn;
        player.iFluxDebutTour = 5000;
        player.iFluxDivin = flux;
        fnFinTour_ControleFlux(partie);
        EXPECT_EQ(TakeMessages(player), turn == 2 ? Ids{"IN000201"} : Ids{});
        EXPECT_EQ(player.iCodeFinTour, turn == 2 ? 2 : 0);
        EXPECT_EQ(player.iSeuilSommeil, threshold);
    }
}

TEST_F(GodsTurn, OnlyTheTurnsManaMakesLevels) {
    const Lieu lieu = Settle(player, 5000);
    AddCity(*lieu.pop).bDetruite = 1;
    lieu.pop->race.iCol28 = 5;
    lieu.node->iNiveauMana = 1;
    lieu.node->iMana = 9000;
    fnFinTour_ManaNodes(partie);
    // The turn adds 5000, worth two levels at 2000 each, so 1 becomes 3. Counting the 9000 already
    // there would have made seven levels out of 14000.
    EXPECT_EQ((Numbers{lieu.node->iNiveauMana, lieu.node->iMana}), (Numbers{3, 14000}));

    lieu.ville->iPopu = 2'000'000'000;
    fnFinTour_ManaNodes(partie);
    // 2,000,000,000 people add 1,000,000 levels in the same proportion, on top of the 3 reached
    // before.
    EXPECT_EQ(lieu.node->iNiveauMana, 1'000'003);
}

}  // namespace
}  // namespace vanteris::test
