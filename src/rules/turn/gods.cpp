// The gods' side of the turn: flux, rank, sleep, elimination and victory.

#include <cmath>

#include "base/saturate.h"
#include "rules/messages/message_files.h"
#include "rules/turn/news.h"
#include "rules/turn/phases.h"
#include "rules/turn/walks.h"
#include "state/valeurs.h"

namespace vanteris {
namespace {

// Before this turn, a robot in debt is bailed out.
constexpr int FirstTurnUnaided = 5;
constexpr int BailOutFlux = 2000;
// Reaching rank r is the event r + 6.
constexpr int RankEventBase = 6;
constexpr double ManaPerLevel = 10000;

struct Bilan {
    double income = 0;
    double upkeep = 0;
};

// A node counts if the god owns it or has it as its selected node, but even there only the god's
// own living populations bring income and cost upkeep.
void fnBilanFluxNodes(const Dieu& dieu, RecordList<Node>& nodes, Bilan& bilan) {
    ForEach(nodes, [&](Node& node) {
        if (node.cClasseNode == NodeCentre || node.bDetruit) return;
        if (node.iIdDieu != dieu.iIdent && node.iIdent != dieu.iSelNode) return;
        for (Pop& pop : node.pLPop) {
            if (pop.iIdDieu != dieu.iIdent || pop.bMorte) continue;
            bilan.income += dfnValeurFoiPop(pop, dieu);
            bilan.upkeep += dfnValeurCoutPop(pop);
        }
    });
}

void fnBilanFluxBulles(const Dieu& dieu, RecordList<Bulle>& bulles, Bilan& bilan) {
    for (Bulle& bulle : bulles) {
        // The node is tested again inside: passing here only opens the bubble to the search.
        if (bulle.iIdDieu == dieu.iIdent || bulle.iIdent == dieu.iSelBulle)
            fnBilanFluxNodes(dieu, bulle.pLNodes, bilan);
    }
}

// A nursery costs, but its faith brings nothing.
void fnBilanFluxNursery(Dieu& dieu, Bilan& bilan) {
    // The shared walk adds to both sums, so the income is put back afterwards and only the upkeep
    // stays.
    const double income = bilan.income;
    fnBilanFluxNodes(dieu, dieu.pLNursery, bilan);
    bilan.income = income;
}

void CollectFlux(Dieu& dieu, Partie& partie) {
    Bilan bilan;
    fnBilanFluxBulles(dieu, partie.pLBulles, bilan);
    fnBilanFluxNursery(dieu, bilan);
    const int net = Saturate(bilan.income - bilan.upkeep);
    AddTo(dieu.iFluxDivin, net);
    // The debt is wiped out, not reduced: a robot at -300 on turn 3 ends at exactly 2000.
    if (partie.iCptTour < FirstTurnUnaided && dieu.iTypeDieu == DieuRobot && dieu.iFluxDivin < 0)
        dieu.iFluxDivin = BailOutFlux;
    // With an income of 500 and an upkeep of 300, the flux gains 200 and the combat flux 20. A
    // loss leaves the combat flux alone.
    if (net > 0) AddTo(dieu.iFluxCombat, net / 10);
}

// The highest rank keeps the threshold that it passed.
int RankThreshold(const Dieu& dieu) { return aiSeuilsRang[std::clamp<int>(dieu.cRang, 0, RangMax - 1)]; }

void fnReveilDieu(Dieu& dieu, CodeFinTour code) {
    dieu.bEndormi = 0;
    dieu.iCodeFinTour = code;
    dieu.iToursSommeil = 0;
    std::ranges::replace(dieu.acPileInter, InterSommeil, InterAucun);
}

// At most one rank a turn.
void fnMonteeRang(Dieu& dieu, Partie& partie) {
    // Read before the rank changes, so reward and price both follow the old rank. With a threshold
    // of 1000 and 1200 of flux, the god gains 100 of combat flux, pays 500 and keeps 700.
    const int threshold = RankThreshold(dieu);
    if (dieu.cRang >= RangMax || dieu.iFluxDivin <= threshold) return;
    AddTo(dieu.iFluxCombat, threshold / 10);
    dieu.iFluxDivin -= threshold / 2;
    // fnFinTour_ControleFlux compares the flux with this figure. Without the new start, the price
    // of the rank would be reported as a fall in flux.
    dieu.iFluxDebutTour = dieu.iFluxDivin;
    ++dieu.cRang;

    fnRazVarMsg(partie.iCptTour);
    VarMsg.cRangDieu = dieu.cRang;
    EcrireVarMsg(dieu.iIdent, "IN000101", partie);
    dieu.pLIdEvents.Add(RankEventBase + dieu.cRang);
    dieu.iCodeFinTour = FinTourMonteeRang;
    dieu.cInter = InterLivreMessages;
    // Comes last so that the awakening replaces the code of the new rank. It also zeroes the sleep
    // counter, so the countdown later in this phase leaves the god alone.
    if (dieu.bEndormi) fnReveilDieu(dieu, FinTourReveil);
}

// The counter is the god's own field, changed in place; 0 means no absence. From 3, two turns show
// the waiting state and the third brings the god back.
void CountDownAbsence(Dieu& dieu, int& turnsLeft, CodeFinTour comeback) {
    if (turnsLeft <= 0) return;
    if (--turnsLeft > 0) {
        dieu.cInter = InterToursAJouer;
    } else {
        dieu.cInter = InterHautLieu;
        fnReveilDieu(dieu, comeback);
    }
}

// The right to change comes one turn after the counter reaches 0: from 2, it is granted on the
// third turn.
void CountDownCredo(Dieu& dieu) {
    if (dieu.cCptCredo > 0) {
        --dieu.cCptCredo;
    } else if (!dieu.bCredoModifiable) {
        dieu.cInfoCredoModifiable = 1;
        dieu.bCredoModifiable = 1;
    }
}

void OpenAccounts(Dieu& dieu) {
    dieu.iFluxDebutTour = dieu.iFluxDivin;
    dieu.iFluxDepense = 0;
}

double ManaGathered(const Node& node) {
    double mana = 0;
    for (const Pop& pop : node.pLPop) {
        if (pop.bMorte) continue;
        for (const Ville& ville : pop.pLVilles) {
            // Widened before the product, which could overflow an int in a large city.
            if (!ville.bDetruite) mana += static_cast<double>(ville.iPopu) * pop.race.iCol28;
        }
    }
    return mana;
}

}  // namespace

// The accounts open before the income arrives, so that the later check sees the turn's whole
// change. The limit is taken after the promotion and thus belongs to the new rank.
void fnFinTour_FluxDieux(Partie& partie) {
    ForEach(partie.pLDieux, [&](Dieu& dieu) {
        if (dieu.bElimine) return;
        dieu.iCodeFinTour = FinTourOrdinaire;
        OpenAccounts(dieu);
        CollectFlux(dieu, partie);
        fnMonteeRang(dieu, partie);
        dieu.iMaxFlux = RankThreshold(dieu);
        dieu.iMaxEssence = SatAdd(dieu.iEssence, 1);
        CountDownAbsence(dieu, dieu.iToursSommeil, FinTourReveil);
        CountDownAbsence(dieu, dieu.iToursPhenix, FinTourPhenix);
        CountDownCredo(dieu);
    });
}

// Only the turn's harvest makes levels: what is left over piles up in `iMana` and never becomes one.
void fnFinTour_ManaNodes(Partie& partie) {
    ForEachNode(partie, [](const Bulle& bulle, Node& node) {
        if (bulle.bDetruite || node.bDetruit) return;
        const double mana = ManaGathered(node);
        // A harvest of 25000 makes 2 levels and leaves 5000. A negative harvest takes no level
        // away but does lower the reserve.
        const double levels = std::max(std::floor(mana / ManaPerLevel), 0.0);
        AddTo(node.iNiveauMana, Saturate(levels));
        AddTo(node.iMana, Saturate(mana - levels * ManaPerLevel));
    });
}

void fnFinTour_ControleFlux(Partie& partie) {
    ForEach(partie.pLDieux, [&](Dieu& dieu) {
        // Must come before OpenAccounts, which overwrites the starting figure with the present
        // one.
        if (partie.iCptTour > 1 && dieu.iFluxDivin < dieu.iFluxDebutTour) {
            Alert(dieu, FinTourBaisseFlux);
            Tell(partie, dieu.iIdent, "IN000201");
        }
        OpenAccounts(dieu);
        // With 5000 of flux, rank 2 and a limit of 8000, the smaller of 1000 and 800 is kept, plus
        // 1: 801.
        dieu.iSeuilSommeil =
            std::min(Saturate(dieu.iFluxDebutTour * 0.1 * dieu.cRang), Saturate(dieu.iMaxFlux * 0.1)) + 1;
        // A god at exactly 0 survives. This code replaces whatever an alert has set.
        if (dieu.iFluxDivin < 0) {
            dieu.iCodeFinTour = FinTourSommeilEternel;
            dieu.bElimine = 1;
        }
    });
}

void fnFinTour_Victoire(Partie& partie) {
    for (Dieu& dieu : partie.pLDieux) {
        if (dieu.iTypeDieu == DieuJoueur && !dieu.bElimine && dieu.iIdPere <= 0)
            dieu.iCodeFinTour = FinTourVictoire;
    }
}

}  // namespace vanteris
