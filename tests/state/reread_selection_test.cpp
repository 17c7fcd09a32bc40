/*
 * Puts a god on a screen with a saved selection, calls ifnRelitSelectionDieu, and checks which
 * screen it leaves in cInterSuivant and which selection survives. StandOn fills the god's saved
 * fields; the reread turns them into the global selection and pointers.
 */
#include <functional>

#include "state/power_ids.h"
#include "state/screen_history.h"
#include "support/world.h"

namespace vanteris {
namespace {

using RereadSelection = test::WorldTest;

void StandOn(Dieu& dieu, int screen, const Lieu& lieu) {
    dieu.cInter = static_cast<std::int8_t>(screen);
    dieu.iSelBulle = lieu.ville->iIdBulle;
    dieu.iSelNode = lieu.node->iIdent;
    dieu.iSelPop = lieu.pop->iIdent;
    dieu.iSelVille = lieu.ville->iIdent;
}

TEST_F(RereadSelection, LeavesTheScreenOfWhatIsGone) {
    Dieu& dieu = AddPlayer();
    const Lieu lieu = Settle(dieu);
    // Writes the whole selection again before each reread, so a result depends only on which
    // places are flagged gone and on the god's powers.
    const auto screenAfter = [&](int screen) {
        StandOn(dieu, screen, lieu);
        ifnRelitSelectionDieu();
        return cInterSuivant;
    };
    EXPECT_EQ(screenAfter(InterVille), InterVille);
    EXPECT_EQ(pMemVille.get(), lieu.ville);

    // Flags pile up from here, city first and bubble last, so the order of the steps matters.
    lieu.ville->bDetruite = 1;
    EXPECT_EQ(screenAfter(InterVille), InterNode);
    EXPECT_EQ(iSelVille, -1);
    EXPECT_EQ(screenAfter(InterCulte), InterCulte);
    lieu.pop->bMorte = 1;
    EXPECT_EQ(screenAfter(InterCulte), InterNode);
    EXPECT_FALSE(pMemPop);
    lieu.node->bDetruit = 1;
    EXPECT_EQ(screenAfter(InterMultivers), InterBulleSphere);
    lieu.bulle->bDetruite = 1;
    EXPECT_EQ(screenAfter(InterAnneauBulles), InterAnneauBulles);
    EXPECT_EQ(screenAfter(InterBullePlan), InterHautLieu);
    // The power is the only change from the line before, and moves the fallback screen.
    fnAjouteIdent(dieu.pLIdPouv, PouvVueUnivers);
    EXPECT_EQ(screenAfter(InterBullePlan), InterMultivers);
}

TEST_F(RereadSelection, LooksInTheNurseryAndNeedsAGod) {
    Dieu& dieu = AddPlayer();
    const Lieu lieu = SettleNursery(dieu);
    StandOn(dieu, InterVille, lieu);
    ifnRelitSelectionDieu();
    EXPECT_EQ(cInterSuivant, InterVille);
    EXPECT_EQ(pMemVille.get(), lieu.ville);

    dieu.iSelVille = 99;
    ifnRelitSelectionDieu();
    EXPECT_EQ(cInterSuivant, InterNurserie);

    iSelDieu = 99;
    // A marker value: with no god 99, the reread must leave it alone.
    cInterSuivant = InterDefaite;
    ifnRelitSelectionDieu();
    EXPECT_EQ(cInterSuivant, InterDefaite);
}

}  // namespace
}  // namespace vanteris
