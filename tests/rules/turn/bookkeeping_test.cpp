/*
 * Checks the housekeeping at the end of a turn: lasting powers are reduced, applied and counted
 * down, journals emptied, destroyed places and eliminated gods removed, and orders from other
 * machines replayed. The tests call single steps on a prepared world, run numbered phases through
 * ifnFinTour, or resolve a whole turn. Several steps depend on what an earlier one left behind, so
 * repeated calls within a test are part of what it checks.
 */
#include "base/settings.h"
#include "fixture.h"
#include "rules/turn/fin_tour.h"
#include "rules/turn/phases.h"
#include "state/reseau.h"

namespace vanteris::test {
namespace {

using Bookkeeping = TurnTest;

TEST_F(Bookkeeping, AWeakBubbleReducesItsOwnersPowers) {
    const Lieu lieu = Settle(player);
    // At 60 the player's reducible power works at 60 percent, the one that cannot be reduced is
    // switched off whole, and the rival's stays at 100.
    lieu.bulle->iNrjImpos = 60;
    const PouvPerm& reduced = fnAjoutePouvPerm(lieu.ville->pLPouvPerm, {.iIdDieu = player.iIdent});
    const PouvPerm& rigid =
        fnAjoutePouvPerm(lieu.bulle->pLPouvPerm, {.iIdDieu = player.iIdent, .bReduisible = 0});
    const PouvPerm& foreign = fnAjoutePouvPerm(lieu.node->pLPouvPerm, {.iIdDieu = rival.iIdent});
    fnFinTour_ReduitPouvPerm(partie);
    EXPECT_EQ((Numbers{reduced.iPourcentActif, rigid.bActif, foreign.iPourcentActif}), (Numbers{60, 0, 100}));
    // Activation switches the rigid power on again but leaves the reduced share alone, so
    // reduction has to run after it to have its full effect.
    fnFinTour_ActivePouvPerm(partie);
    EXPECT_EQ((Numbers{reduced.iPourcentActif, rigid.bActif}), (Numbers{60, 1}));
}

TEST_F(Bookkeeping, PowersActOnTheirPlaceWhileTheirGodExists) {
    const Lieu lieu = Settle(player);
    lieu.node->iNiveauEau = 10;
    lieu.pop->iEpidemie = 500;
    fnAjoutePouvPerm(lieu.node->pLPouvPerm, {.iIdDieu = rival.iIdent, .iIdPouv = PouvDeluge, .cRang = 3});
    // No god has number 77, so this power does nothing, and the water rises from 10 to 13 by the
    // flood's rank 3 alone.
    fnAjoutePouvPerm(lieu.node->pLPouvPerm, {.iIdDieu = 77, .iIdPouv = PouvAssechement, .cRang = 5});
    fnAjoutePouvPerm(lieu.pop->pLPouvPerm, {.iIdDieu = player.iIdent, .iIdPouv = PouvGuerison, .cRang = 2});
    fnFinTour_EffetsPouvPerm(partie);
    // Healing takes 2100 off the epidemic's 500; the value is not stopped at zero.
    EXPECT_EQ((Numbers{lieu.node->iNiveauEau, lieu.pop->iEpidemie}), (Numbers{13, -1600}));
}

TEST_F(Bookkeeping, APowerOutlastsItsDurationByOneCountdown) {
    // Braced initialisers are evaluated from left to right, so both places are settled before the
    // bubble's first node is looked up.
    const std::array lists = {&Settle(player).ville->pLPouvPerm, &SettleNursery(player).pop->pLPouvPerm,
                              &player.pLIdPouvPerm, &Home(player).pLNodes.First()->pLPouvPerm};
    for (auto* list : lists) {
        for (int duration : {0, 1, -1}) fnAjoutePouvPerm(*list, {.iDuree = duration});
    }
    // Duration 0 goes at the first countdown and 1 at the second, while -1 is still there after
    // the third.
    for (int left : {2, 1, 1}) {
        fnFinTour_DureePouvPerm(partie);
        for (const auto* list : lists) EXPECT_EQ(list->Count(), left);
    }
}

TEST_F(Bookkeeping, JournalsAreEmptiedButForGodsAndCentres) {
    const Lieu lieu = Settle(player);
    const std::array lists = {&lieu.bulle->pLActions, &lieu.ville->pLActions,
                              &SettleNursery(player).pop->pLActions, &player.pLActions,
                              &lieu.bulle->pLNodes.First()->pLActions};
    // The last list belongs to the bubble's first node, its centre, which keeps its journal as the
    // god does.
    for (auto* list : lists) ifnAjouteAction(*list, {});
    fnFinTour_VideActions(partie);
    Numbers left;
    for (const auto* list : lists) left.push_back(list->Count());
    EXPECT_EQ(left, (Numbers{0, 0, 0, 1, 1}));
}

TEST_F(Bookkeeping, DestroyedPlacesGoAndLeaveTheSums) {
    const Lieu kept = Settle(player);
    // Taken before the doomed places are added, because the sum must return to this value once
    // they are gone.
    const int value = kept.bulle->iDegenes;
    Settle(player).node->bDetruit = 1;
    AddCity(*kept.pop, 0).bDetruite = 1;
    AddPop(*kept.node).bMorte = 1;
    Home(rival).bDetruite = 1;
    fnFinTour_Nettoyage(partie);
    // The bubble is left with its centre and the kept node, hence a node count of 2.
    EXPECT_EQ((Numbers{partie.pLBulles.Count(), kept.bulle->pLNodes.Count(), kept.node->pLPop.Count(),
                       kept.pop->pLVilles.Count()}),
              (Numbers{1, 2, 1, 1}));
    EXPECT_EQ((Numbers{kept.bulle->iPopu, kept.bulle->iDegenes}), (Numbers{1000, value}));
    EXPECT_EQ(kept.bulle->bNouveau + kept.node->bNouveau + kept.pop->bNouveau + kept.ville->bNouveau, 0);
}

TEST_F(Bookkeeping, AnEliminatedGodLosesItsTracesThenItsRecord) {
    const int gone = rival.iIdent;
    const Lieu lieu = Settle(player);
    const Bulle& orphaned = Home(rival);
    player.pLIdDieuxConnus.Add(gone);
    fnAjoutePouvPerm(player.pLIdPouvPerm, {.iIdDieu = gone});
    fnAjoutePouvPerm(lieu.node->pLPouvPerm, {.iIdDieu = gone});
    // Called for its side effect: looking up the god's faith adds an entry for it, which the
    // cleanup then has to remove.
    ifnRechFoiDieu(lieu.ville->pLFoi, gone);
    rival.bElimine = 1;
    // Each number is the count of gods left after one cleanup. The traces go at the first and the
    // record at the fourth. The bubble still names its old owner when the fifth begins and loses
    // it only then.
    for (int gods : {2, 2, 2, 1, 1}) {
        EXPECT_EQ(orphaned.iIdDieu, gone);
        fnFinTour_Nettoyage(partie);
        EXPECT_EQ(partie.pLDieux.Count(), gods);
        EXPECT_EQ(
            (Numbers{player.pLIdPouvPerm.Count(), lieu.node->pLPouvPerm.Count(), lieu.ville->pLFoi.Count()}),
            (Numbers{0, 0, 1}));
    }
    EXPECT_EQ(orphaned.iIdDieu, -1);
    // The player knew the god and is told just once over the five cleanups.
    EXPECT_EQ(TakeMessages(player), Ids{"IN001001"});
}

// The player's machine numbered its nodes 3 and 2; the host makes them 2 and 3.
TEST_F(Bookkeeping, OrdersFollowTheirOwnGodsCreationsOnce) {
    AddPower(PouvDeplaceNode, 7);
    AddPower(PouvCreationNode);
    Bulle& bulle = Home(player);
    // Returns the stored order so that a caller can fill in further fields; each caller is done
    // with it before the next order is appended.
    const auto order = [&](int power, const Dieu& dieu, int node, int first) -> Action& {
        Action action = UseOf(power, dieu, CibleNode, {bulle.iIdent, node});
        action.szIdZELM = dieu.szNom.view();
        action.iParam1 = first;
        action.iParam2 = action.iParam3 = 1;
        return partie.pLActionsTour.Append(action);
    };
    order(PouvCreationNode, player, -1, 1).iIdObjetCible = 3;
    order(PouvCreationNode, player, -1, 1).iIdObjetCible = 2;
    // The player's 3 is the host's node 2, which ends at 111. The rival created nothing, so its 3
    // is taken as the host's own node 3, which ends at 222.
    order(PouvDeplaceNode, player, 3, 111);
    order(PouvDeplaceNode, rival, 3, 222).cInterCible = InterCredo;
    Action& tunnel = order(PouvTunnel73, player, -1, bulle.iIdent);
    // A node number carried in a parameter is translated as well: the player's 3 becomes 2.
    tunnel.iParam2 = 3;
    tunnel.iParam3 = 0;
    // God 77 does not exist, so this creation adds no node and the bubble stays at three.
    order(PouvCreationNode, player, 9, 1).iIdDieu = 77;
    fnFinTour_TraiteActions(partie);

    ASSERT_EQ(bulle.pLNodes.Count(), 3);
    EXPECT_EQ((Numbers{bulle.pLNodes.Find(2)->iAncreX, bulle.pLNodes.Find(3)->iAncreX}), (Numbers{111, 222}));
    ASSERT_EQ(partie.pLTunnels.Count(), 1);
    EXPECT_EQ(partie.pLTunnels.First()->iIdNode1, 2);
    // Two creations at 100 and one move at 7 show that each order was charged once.
    EXPECT_EQ(player.iFluxDivin, 1000 - 2 * 100 - 7);
    EXPECT_EQ(rival.cInter, InterCredo);
    EXPECT_TRUE(partie.pLActionsTour.empty());
}

TEST_F(Bookkeeping, OnlyAHostReplaysOrders) {
    AddPower(PouvBouclier).iCoutAchat = 30;
    partie.pLActionsTour.Append(
        {.cClasse = ActionPouvoir, .iIdPouvoir = PouvCreationDieu, .iIdDieuCible = 9});
    // The order before this one creates its god, so the replay must keep the sequence. The new god
    // then pays 30 of its 1000.
    partie.pLActionsTour.Append({.cClasse = ActionAchat, .iIdPouvoir = PouvBouclier, .iIdDieu = 9});
    ifnFinTour(partie, 2);
    EXPECT_EQ(partie.pLActionsTour.Count(), 2);
    bServeur = true;
    ifnFinTour(partie, 2);
    ASSERT_TRUE(partie.pLDieux.Find(9));
    EXPECT_EQ(partie.pLDieux.Find(9)->iFluxDivin, 970);
}

TEST_F(Bookkeeping, PhaseNumbers) {
    // Numbers outside the sequence, such as 33 and -5, come back unchanged, and 0 stays 0. Phase
    // 32 leads back to 0, and -1 goes straight to 32. The flag is cleared in each of these cases,
    // even when the number does not change.
    for (const auto& [phase, next] :
         {std::pair(-1, 32), {32, 0}, {0, 0}, {33, 33}, {-5, -5}, {9, 10}, {31, 32}}) {
        bCouleursFoi = true;
        EXPECT_EQ(ifnFinTour(partie, phase), next);
        EXPECT_FALSE(bCouleursFoi);
    }
    EXPECT_EQ(partie.iCptTour, 1);
}

// Income is counted on the 1000 people of the start of the turn; they grow by 108, who then found a city.
TEST_F(Bookkeeping, AWholeTurnAndItsDumps) {
    const Lieu lieu = Settle(player);
    lieu.ville->bNouveau = 0;
    partie.iCptTour = 6;
    cDebug = TraceTurnDumps;
    ResolveTurn(partie);
    // The trace level is global and would otherwise carry over into later tests.
    cDebug = 0;
    EXPECT_EQ(
        (Numbers{partie.iCptTour, player.iFluxDivin, lieu.ville->iPopu, lieu.pop->pLVilles.Last()->iPopu}),
        (Numbers{7, 1229, 1000, 108}));
    // Both dumps bear the number 6 of the turn being resolved, although the counter ends at 7.
    EXPECT_NE(folder.Read("TMP\\T6_AV.TXT"), "");
    EXPECT_NE(folder.Read("TMP\\T6_AP.TXT"), "");

    // Only that trace level dumps.
    folder.Write("TMP\\T6_AP.TXT", "");
    cDebug = TraceTurnDumps + 1;
    // These two phases would write the dumps at the right trace level. The emptied file must stay
    // empty, and a file that was not written reads as empty text.
    ifnFinTour(partie, 1);
    ifnFinTour(partie, 30);
    cDebug = 0;
    EXPECT_EQ(folder.Read("TMP\\T7_AV.TXT") + folder.Read("TMP\\T6_AP.TXT"), "");
}

TEST_F(Bookkeeping, TheLastOpponentsFallIsVictory) {
    partie.iCptTour = 6;
    // Negative flux eliminates the rival during the turn. It is the only opponent, so the player
    // wins and the turn counter takes the value that marks a finished game.
    rival.iFluxDivin = -5;
    ResolveTurn(partie);
    EXPECT_EQ(player.iCodeFinTour, FinTourVictoire);
    EXPECT_EQ(partie.iCptTour, TourPartieFinie);
}

}  // namespace
}  // namespace vanteris::test
