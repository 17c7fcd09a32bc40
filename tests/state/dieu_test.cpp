/*
 * Follows a god from creation through sleep, copying and kinship to the end of the game, including
 * the special god of chaos that ifnDieuTumul finds or creates. Gods refer to each other by number,
 * as in iIdPere and pLIdDieuxConnus, so the tests build small families in partie.pLDieux and check
 * which numbers result. ifnPlusAdversaire both answers a question and changes the game: when it
 * returns true it also sets iCptTour.
 */
#include "state/reseau.h"
#include "state/tumul.h"
#include "support/world.h"

namespace vanteris {
namespace {

using Gods = test::WorldTest;

TEST_F(Gods, ANewGodGetsItsMeansItsHomeAndItsInnatePowers) {
    AddPower(3).cTypePouv = TypePouvInne;
    AddPower(4).bDuTumul = 1;
    ifnCreeBulle(partie, 0, 0, 5);

    const Dieu& dieu = ifnCreeDieu(partie, -1, -1, DieuRobot);
    EXPECT_EQ(dieu.iIdent, 1);
    EXPECT_EQ(dieu.iFluxDebutTour, 1000);
    EXPECT_EQ(dieu.iMaxFlux, 1259);
    EXPECT_EQ(dieu.iSeuilSommeil, 100);
    EXPECT_EQ(dieu.pLIdPouv, Ident{3});
    // Bubble numbers go on from the highest in use: 5 exists, so the home becomes 6 although it is
    // only the second bubble.
    EXPECT_EQ(dieu.iSelBulle, 6);
    EXPECT_EQ(Home(dieu).pLIdDieuxVoyants, Ident{1});
    EXPECT_EQ(ifnCompteNodesBulle(Home(dieu), true), 1);
    EXPECT_EQ(ifnCompteNodesBulle(Home(dieu), false), 0);
    EXPECT_EQ(dieu.pLNursery.First()->pLCarte.Count(), 1);

    // Number 1 is already in use, so its place is taken again and the count stays at 1.
    EXPECT_TRUE(ifnCreeDieu(partie, 1, 0, DieuJoueur).pLNursery.empty());
    EXPECT_EQ(partie.pLDieux.Count(), 1);
}

TEST_F(Gods, ChaosIsHomelessAndComesBack) {
    AddPower(4).bDuTumul = 1;
    AddPower(5).cTypePouv = TypePouvTumul;
    AddPower(6);
    Dieu& tumul = ifnDieuTumul(partie);
    // Both marks count, the bDuTumul flag of power 4 and the type of power 5; the plain power 6 is
    // left out.
    EXPECT_EQ(tumul.pLIdPouv, (Ident{4, 5}));
    EXPECT_EQ(tumul.iFluxDivin, 0);
    EXPECT_TRUE(partie.pLBulles.empty());
    EXPECT_EQ(&ifnDieuTumul(partie), &tumul);
    tumul.bElimine = 1;
    // An eliminated chaos is not revived; the next call creates another under a new number.
    EXPECT_EQ(ifnDieuTumul(partie).iIdent, 2);
}

TEST_F(Gods, ChaosSpreadsToANodeOnlyAboveTheThreshold) {
    const Dieu& dieu = AddGod();
    const Lieu lieu = Settle(dieu);
    Action action = UseOf(24, dieu, CibleNode, AdresseDe(*lieu.node));
    lieu.bulle->iTumul = 30000;
    // The amounts are powers of ten, so that a total shows which calls went into it. At 30000 the
    // bubble passes nothing on; at 30001 it does, and the node gets the 10 but not this 1.
    EXPECT_EQ(fnNourritTumul(partie, action, 1), 30001);
    EXPECT_EQ(fnNourritTumul(partie, action, 10), 30011);
    EXPECT_EQ(lieu.node->iTumul, 10);

    action.iIdNodeCible = 77;
    // A missing node does not stop the bubble from being fed, whereas a missing bubble gives -1.
    EXPECT_EQ(fnNourritTumul(partie, action, 100), 30111);
    action.iIdBulleCible = 77;
    EXPECT_EQ(fnNourritTumul(partie, action, 1000), -1);
    action.iIdBulleCible = BulleNursery;
    // For the nursery the result is 1 + 10 + 100 + 1000 + 10000, so the amount of the call that
    // returned -1 is counted too.
    EXPECT_EQ(fnNourritTumul(partie, action, 10000), 11111);
}

TEST_F(Gods, SleepLastsLongerTheLowerTheFlux) {
    const struct {
        int flux, threshold, turns;
    } cases[] = {{100, 100, 0}, {50, 100, 6}, {0, 100, 11}, {-2, 0, 31}};
    for (const auto& [flux, threshold, turns] : cases) {
        Dieu dieu;
        dieu.iFluxDivin = flux;
        dieu.iSeuilSommeil = threshold;
        fnTestSommeilDieu(dieu);
        EXPECT_EQ(dieu.iToursSommeil, turns);
        EXPECT_EQ(dieu.bEndormi, turns > 0);
    }
}

TEST_F(Gods, CopiesKeepTheMindButNotTheEstate) {
    Dieu& source = AddGod();
    source.pLIdPouv = {7};
    source.pLIdDieuxConnus = source.pLIdEvents = {9};
    source.bEndormi = 1;
    ifnAjouteObj(source.pLObj, 4);

    const Dieu& image = ifnCopieDieuNouveau(source, partie.pLDieux);
    EXPECT_EQ(image.iTypeDieu, DieuCopie);
    EXPECT_EQ(image.pLIdPouv, Ident{7});
    // The copy does not take over the acquaintance 9; it knows its source instead.
    EXPECT_EQ(image.pLIdDieuxConnus, Ident{1});
    EXPECT_EQ(image.pLObj.Count(), 1);
    EXPECT_TRUE(image.pLNursery.empty() && image.pLIdEvents.empty() && image.bEndormi);

    const Dieu& twin = ifnCopieDieu(image, partie.pLDieux);
    EXPECT_EQ(twin.iIdent, 3);
    // The father is god 1, not the image 2 from which the twin was made.
    EXPECT_EQ(twin.iIdPere, 1);
    EXPECT_FALSE(twin.bEndormi);
}

TEST_F(Gods, KinCannotMeetAndACircleOfFathersEnds) {
    Dieu &a = AddGod(), &b = AddGod(), &c = AddGod(), &stranger = AddGod();
    b.iIdPere = a.iIdent;
    c.iIdPere = b.iIdent;
    // The ancestor comes first: a is the father of b, who is the father of c.
    EXPECT_TRUE(ifnDescendDe(a, c));
    EXPECT_FALSE(ifnDescendDe(c, a));
    EXPECT_FALSE(ifnDieuxPeuventSeRencontrer(c, a));
    // The fathers now run c, b, a and back to c, so a walk up the line has to stop by itself.
    a.iIdPere = c.iIdent;
    EXPECT_TRUE(ifnDieuxPeuventSeRencontrer(c, stranger));
}

TEST_F(Gods, TheGameEndsWithoutOpponentsUnlessChaosThreatens) {
    Bulle& home = Home(AddPlayer());
    AddGod(DieuRobot, "");
    Dieu& rival = AddGod();
    // The unnamed robot does not count; the named rival does, until he becomes a descendant of the
    // player below.
    EXPECT_FALSE(ifnPlusAdversaire(partie));

    rival.iIdPere = iSelDieu;
    ifnDieuTumul(partie).iFluxDivin = 3000;
    home.iTumul = 3001;
    EXPECT_FALSE(ifnPlusAdversaire(partie));
    EXPECT_EQ(partie.iCptTour, 0);

    home.iTumul = 3000;
    EXPECT_TRUE(ifnPlusAdversaire(partie));
    EXPECT_EQ(partie.iCptTour, TourPartieFinie);
}

// A network game saved before its first end of turn, resumed alone: the seats' gods are still unnamed.
TEST_F(Gods, AnUnnamedGodOfAPlayerIsARivalOnceTheGameIsResumedAlone) {
    AddPlayer();
    Dieu& seat = AddGod(DieuJoueur, "");
    seat.szIdZELM = "Joueur1";
    EXPECT_FALSE(ifnPlusAdversaire(partie));

    // In the network game itself, the first end of turn names it, or its player never came.
    bPartieReseau = true;
    EXPECT_TRUE(ifnPlusAdversaire(partie));
    bPartieReseau = false;
    seat.bElimine = 1;
    EXPECT_TRUE(ifnPlusAdversaire(partie));
}

TEST_F(Gods, AnOverlongAppearanceFileFillsOnlyTheTable) {
    const auto builtIn = aiApparences;
    std::string text = "1,2\r\n";
    for (int row = 0; row < 20; ++row) text += std::to_string(row) + ",2,3,4,-1\r\n";
    folder.Write("PARAMS\\APPARENCES.DAT", text);
    EXPECT_TRUE(fnChargeApparences());
    // The last place holds row 10, so rows 11 to 19 are dropped, and the load still succeeds. The
    // short first line takes no row from the table.
    EXPECT_EQ(aiApparences.back(), (std::array{10, 2, 3, 4, -1}));
    aiApparences = builtIn;
}

}  // namespace
}  // namespace vanteris
