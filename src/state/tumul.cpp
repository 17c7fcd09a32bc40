/*
 * Keeps the chaos god and its flux: finds or creates the god, adds energy to it and to the place
 * an action targets, and sets the alert from the god's flux and the bubbles' counters.
 */
#include "state/tumul.h"

#include "base/saturate.h"
#include "state/partie.h"

namespace vanteris {

bool bAlerteTumul = false;

namespace {

// Of the chaos god's flux, and of a bubble's chaos counter.
constexpr int AlertLevel = 3000;
// Above this, a bubble's chaos spreads to its nodes.
constexpr int SpreadLevel = 30000;

}  // namespace

Dieu& fnCreeDieuTumul(Partie& partie) {
    Dieu& tumul = ifnCreeDieu(partie, -1, -1, DieuTumul);
    tumul.szNom = "Tumul";
    tumul.cStrategie = DefaultStrategy;
    tumul.cInter = InterHautLieu;
    for (const Pouvoir& pouvoir : partie.pLPouvoirs) {
        // The powers come from the table as it stands, so it has to be filled before the god is
        // created.
        if (pouvoir.cTypePouv == TypePouvTumul) tumul.pLIdPouv.Add(pouvoir.iIdent);
    }
    return tumul;
}

Dieu& ifnDieuTumul(Partie& partie) {
    Dieu* tumul =
        partie.pLDieux.FindIf([](const Dieu& dieu) { return dieu.iTypeDieu == DieuTumul && !dieu.bElimine; });
    return tumul ? *tumul : fnCreeDieuTumul(partie);
}

void fnAlerteTumul(Partie& partie) {
    const auto overrun = [](const Bulle& bulle) { return !bulle.bDetruite && bulle.iTumul > AlertLevel; };
    bAlerteTumul = ifnDieuTumul(partie).iFluxDivin >= AlertLevel && partie.pLBulles.FindIf(overrun);
}

int fnNourritTumul(Partie& partie, const Action& action, int energy) {
    Dieu& tumul = ifnDieuTumul(partie);
    AddTo(tumul.iFluxDivin, energy);
    if (action.iIdBulleCible <= 0) return tumul.iFluxDivin;

    const Lieu lieu = TrouveCible(partie, action);
    // The god has its flux by now, so -1 does not mean that nothing changed.
    if (!lieu.bulle) return -1;
    // Tested before the bubble's own increase: at 29990 with 20 more, the bubble reaches 30010 but
    // the node gets nothing yet.
    if (lieu.node && action.iIdNodeCible > 0 && lieu.bulle->iTumul > SpreadLevel)
        AddTo(lieu.node->iTumul, energy);
    AddTo(lieu.bulle->iTumul, energy);
    return lieu.bulle->iTumul;
}

}  // namespace vanteris
