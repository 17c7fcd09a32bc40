/*
 * Makes a place the selection, first its numbers and then the records found for them.
 */
#include "screens/common/select_place.h"

#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {

void SelectPlace(const Adresse& place) {
    iSelBulle = place.iIdBulle;
    iSelNode = place.iIdNode;
    iSelPop = place.iIdPop;
    iSelVille = place.iIdVille;
    // Only the nursery's bubble is looked up with the god, and `iSelBulle` must be set before this
    // test.
    const Lieu found = TrouveLieu(PartieEnCours, place, iSelBulle == BulleNursery ? pMemDieu.get() : nullptr);
    pMemBulle = found.bulle;
    pMemNode = found.node;
    pMemPop = found.pop;
    pMemVille = found.ville;
}

}  // namespace vanteris
