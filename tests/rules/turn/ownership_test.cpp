/*
 * Checks the end-of-turn rules on who owns a node or a bubble, when the tumult alert goes up, and
 * who takes over the people of an eliminated god. The tests lay out a small world in the shared
 * partie, set the few fields that decide the outcome, run the step in question and read the
 * owners' numbers back. A god has to be marked eliminated before fnFinTour_PopsOrphelines runs,
 * since that is what makes its people orphans.
 */
#include "fixture.h"
#include "rules/turn/fin_tour.h"
#include "rules/turn/phases.h"
#include "state/reseau.h"
#include "state/tumul.h"

namespace vanteris::test {
namespace {

using Ownership = TurnTest;

TEST_F(Ownership, ANodeGoesToTheCityNearestItsAnchor) {
    const Lieu home = Settle(player), guest = AddNeighbour(home, rival);
    home.node->dAncreAzim = home.node->dAncreTang = 0;
    const auto owner = [&] {
        fnFinTour_ProprietaireNodes(partie, TourMsg::Courant);
        return home.node->iIdDieu;
    };
    home.ville->dTang = guest.ville->dTang = 0.5;
    EXPECT_EQ(owner(), player.iIdent);
    guest.ville->dTang = 0.4;
    EXPECT_EQ(owner(), rival.iIdent);
    EXPECT_EQ(TakeMessages(player), Ids{"IN000701"});
    // Ruins are not measured: with both cities destroyed the node keeps the rival, and once the
    // player's city stands again it wins at 0.5 against the rival's ruin at 0.4.
    home.ville->bDetruite = guest.ville->bDetruite = 1;
    EXPECT_EQ(owner(), rival.iIdent);
    home.ville->bDetruite = 0;
    EXPECT_EQ(owner(), player.iIdent);
}

TEST_F(Ownership, ABubbleGoesByNodesThenValueThenNumber) {
    const int a = player.iIdent, b = rival.iIdent, c = AddGod().iIdent;
    // The bubble starts as a's, and one node is enough for a to keep it against two of b's.
    // Otherwise two nodes beat one worth 900, at one node each the value of 101 wins, and at equal
    // value the lower number does.
    const struct {
        Numbers owners;
        int valueOfLast, winner;
    } cases[] = {
        {{a, b, b}, 100, a}, {{b, b, c}, 900, b}, {{b, c}, 101, c}, {{c, b}, 100, b}, {{-1}, 100, a}};
    for (const auto& [owners, valueOfLast, winner] : cases) {
        Bulle& bulle = ifnCreeBulle(partie, a, 0, -1);
        for (int owner : owners) AddPlanet(bulle).iIdDieu = owner;
        bulle.pLNodes.Last()->iDegenes = valueOfLast;
        fnFinTour_ProprietaireBulles(partie);
        EXPECT_EQ(bulle.iIdDieu, winner);
        EXPECT_EQ(bulle.pLNodes.First()->iIdDieu, winner);
    }
}

TEST_F(Ownership, ChaosAlertsWithEnoughFluxAndALiveBubbleOverrun) {
    Bulle& bulle = Home(player);
    const struct {
        int flux, tumul, destroyed;
        bool alert;
    } cases[] = {
        {3000, 3001, 0, true}, {2999, 99999, 0, false}, {3000, 3000, 0, false}, {3000, 3001, 1, false}};
    // The second case expects the alert to drop after the first raised it, so the flag has to be
    // worked out anew on each run.
    for (const auto& c : cases) {
        ifnDieuTumul(partie).iFluxDivin = c.flux;
        bulle.iTumul = c.tumul;
        bulle.bDetruite = c.destroyed;
        ifnFinTour(partie, 5);
        EXPECT_EQ(bAlerteTumul, c.alert) << c.flux << " " << c.tumul << " " << c.destroyed;
    }
}

TEST_F(Ownership, OrphansTurnToTheLivingGodTheyBelieveInMost) {
    const Dieu& third = AddGod();
    const Lieu devout = Settle(rival), undecided = AddNeighbour(devout, rival);
    // Third's faith is added before the player's, yet the tie at 10 goes to the player; 11 against
    // 10 is enough for third.
    for (const auto& [pop, pious] : {std::pair(devout.pop, 11), std::pair(undecided.pop, 10)}) {
        fnAjouteFoi(pop->pLFoi, {.iIdDieu = third.iIdent, .pieux = pious});
        fnAjouteFoi(pop->pLFoi, {.iIdDieu = player.iIdent, .pieux = 10});
    }
    rival.bElimine = 1;
    fnFinTour_PopsOrphelines(partie);
    EXPECT_EQ(devout.ville->iIdDieu, third.iIdent);
    EXPECT_EQ(undecided.ville->iIdDieu, player.iIdent);
}

TEST_F(Ownership, OrphansWithoutHeirRaiseOneGodANode) {
    const Lieu first = Settle(rival), neighbour = AddNeighbour(first, rival, 300), far = Settle(rival);
    const Lieu forgotten = Settle(player);
    // No god bears the number 77, and with their faith cleared these people have no heir either,
    // so they too need a new god.
    DonnePopA(*forgotten.pop, 77);
    forgotten.pop->pLFoi.Clear();
    rival.bElimine = 1;
    fnFinTour_PopsOrphelines(partie);
    EXPECT_EQ(
        (Numbers{forgotten.pop->iIdDieu, first.pop->iIdDieu, neighbour.ville->iIdDieu, far.pop->iIdDieu}),
        (Numbers{3, 4, 4, 5}));
    EXPECT_EQ(partie.pLDieux.Find(3)->iTypeDieu, DieuRobot);
    EXPECT_EQ(partie.pLDieux.Find(4)->szNom, rival.szNom);
    EXPECT_EQ(*neighbour.ville->pLFoi.Last(), (Foi{.iIdDieu = 4, .pieux = 300}));
}

// Its player has left a network game: the copy takes no seat, and dies of want as in a solo game.
TEST_F(Ownership, APlayerRaisedAgainKeepsItsKindAndFluxButNoSeat) {
    bPartieReseau = true;
    partie.iCptTour = 2;
    Dieu& lost = AddGod(DieuJoueur, "Lost");
    lost.szIdZELM = "Joueur1";
    const Lieu home = Settle(lost);
    lost.iFluxDivin = -100000;
    lost.bElimine = rival.bElimine = 1;
    fnFinTour_PopsOrphelines(partie);
    const Dieu& raised = *partie.pLDieux.Find(home.pop->iIdDieu);
    EXPECT_NE(raised.iIdent, lost.iIdent);
    EXPECT_EQ(raised.szNom, "Lost");
    EXPECT_EQ((Numbers{raised.iTypeDieu, raised.iFluxDivin, raised.bElimine}),
              (Numbers{DieuJoueur, -100000, 0}));
    EXPECT_TRUE(raised.szIdZELM.empty());
    EXPECT_FALSE(HasPlayer(raised));

    // The copy inherited the debt of -100000, so these two steps eliminate it; lost and rival are
    // already out, which leaves the player without an opponent.
    fnFinTour_FluxDieux(partie);
    fnFinTour_ControleFlux(partie);
    EXPECT_EQ(raised.bElimine, 1);
    EXPECT_TRUE(ifnPlusAdversaire(partie));
}

}  // namespace
}  // namespace vanteris::test
