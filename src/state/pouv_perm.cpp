/*
 * Adds, copies and finds lasting powers, renumbering records as they enter a list.
 */
#include "state/pouv_perm.h"

namespace vanteris {

PouvPerm& fnAjoutePouvPerm(RecordList<PouvPerm>& list, PouvPerm pouvPerm) {
    list.Remove(pouvPerm.iIdent);
    pouvPerm.iIdent = list.NextNumber();
    return list.Append(pouvPerm);
}

void fnCopieListePouvPerm(const RecordList<PouvPerm>& source, RecordList<PouvPerm>& destination) {
    source.ForEachPresent([&](PouvPerm copy) {
        // With -1, `Add` gives the record a new number; `copy` is taken by value, so the source
        // keeps its own.
        copy.iIdent = -1;
        destination.Add(copy);
    });
}

PouvPerm* ifnRechPouvPerm_Pos(int position, RecordList<PouvPerm>& list, Parcours parcours) {
    return SearchByPosition("ifnRechPouvPerm_Pos", position, list, parcours, &PouvPerm::iIdPouv);
}

}  // namespace vanteris
