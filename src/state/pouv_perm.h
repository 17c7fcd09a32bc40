#pragma once

#include <cstdint>

#include "base/chain_order.h"
#include "base/record_list.h"

namespace vanteris {

// A power that stays in force on a god or a place. It is recognised by `iIdPouv`; `iIdent` is only its number
// in its list, and changes when the list is copied or saved.
struct PouvPerm {
    int iIdent = -1;
    int iIdDieu = 0;  // who put it in force
    int iIdPouv = 0;
    std::int8_t cRang = 0;
    int iCoutMaintient = 0;
    int iProtection = 0;
    int iDuree = 0;  // turns left
    int bActif = 1;
    int bReduisible = 1;
    int iPourcentActif = 100;
};

// Deletes the record of the passed number, if any, then appends under the next free number.
PouvPerm& fnAjoutePouvPerm(RecordList<PouvPerm>& list, PouvPerm pouvPerm);
// Appends; the destination keeps all that it had.
void fnCopieListePouvPerm(const RecordList<PouvPerm>& source, RecordList<PouvPerm>& destination);
inline void fnSupprimePouvPerm(RecordList<PouvPerm>& list, int number) { list.Remove(number); }

// The first record of that *power*, in force or not.
inline auto* ifnRechPouvPerm_Nr(int iIdPouv, auto& list) {
    CheckSearchKey("ifnRechPouvPerm_Nr", iIdPouv);
    return list.FindIf([iIdPouv](const PouvPerm& pouvPerm) { return pouvPerm.iIdPouv == iIdPouv; });
}
// The first record of that power cast by that god.
inline auto* ifnRechPouvPermDieu_Nr(int iIdPouv, int iIdDieu, auto& list) {
    CheckSearchKeys("ifnRechPouvPermDieu_Nr", iIdPouv, iIdDieu);
    return list.FindIf(
        [=](const PouvPerm& pouvPerm) { return pouvPerm.iIdPouv == iIdPouv && pouvPerm.iIdDieu == iIdDieu; });
}
// Sorted means by power number.
PouvPerm* ifnRechPouvPerm_Pos(int position, RecordList<PouvPerm>& list, Parcours parcours);

}  // namespace vanteris
