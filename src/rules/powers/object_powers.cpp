/*
 * Prices powers for divine objects and lists those that the god in `pMemDieu` can still add to
 * one.
 */
#include "rules/powers/object_powers.h"

#include "base/saturate.h"
#include "rules/powers/costs.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/selection.h"

namespace vanteris {

// Pricing may write into its action, so it gets a throwaway one without a target. A use at 30
// makes a price of 300.
int ObjectPrice(const Pouvoir& pouvoir, const Dieu& dieu) {
    Action use{.iIdPouvoir = pouvoir.iIdent, .iIdDieu = dieu.iIdent, .cRangDieu = dieu.cRang};
    return SatMul(ifnPouvCout(pouvoir.iIdent, dieu, PartieEnCours, use), iFacteurCoutObjet);
}

RecordList<Pouvoir> ifnListePouvObjetCategorie(int category, const Objet& objet) {
    const Dieu* dieu = pMemDieu;
    if (!dieu) return {};
    // A price equal to the god's whole flux is already too high.
    return ListPowersIf(PartieEnCours.pLPouvoirs, [&](const Pouvoir& pouvoir) {
        return IsOfferedIn(category, pouvoir) && ifnDieuConnaitPouv(*dieu, pouvoir.iIdent) &&
               !ifnRechPouvObj_Nr(pouvoir.iIdent, objet.pLPouvObj) && pouvoir.bObjet == 1 &&
               ObjectPrice(pouvoir, *dieu) < dieu->iFluxDivin;
    });
}

}  // namespace vanteris
