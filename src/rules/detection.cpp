/*
 * Scans the list for records of one power, then weighs the god's rank and detecting powers if none
 * was its own.
 */
#include "rules/detection.h"

#include "state/partie.h"

namespace vanteris {

bool ifnDetectePouvPerm(int iIdPouv, const Dieu& dieu, const RecordList<PouvPerm>& list, int first) {
    if (iIdPouv == -1) return false;
    const PouvPerm* last = nullptr;
    for (int position = first; const PouvPerm* pouvPerm = list.At(position); ++position) {
        if (pouvPerm->iIdPouv != iIdPouv) continue;
        if (pouvPerm->iIdDieu == dieu.iIdent) return true;
        last = pouvPerm;
    }
    // Only the last match counts: after ranks 5 then 2, a god of rank 3 passes this test.
    if (!last || dieu.cRang < last->cRang) return false;
    const Pouvoir* pouvoir = PartieEnCours.pLPouvoirs.Find(iIdPouv);
    const auto known = [&](int detector) { return dieu.pLIdPouv.Contains(detector); };
    return pouvoir && std::ranges::any_of(pouvoir->pLIdDetect, known);
}

}  // namespace vanteris
