#pragma once

#include <cstdint>

#include "base/chain_order.h"
#include "base/record_list.h"

namespace vanteris {

// A power put on a divine object.
struct PouvObj {
    int iIdent = -1;
    int iIdPouv = 0;
    std::int8_t cRang = 0;  // the god's rank when it was put there
    int iNiveau = 0;        // the same rank
    int iReserveObj = 0;
};

// A divine object. Its number says which object it is, so the store never assigns one.
// `InChainOrder(list, &Objet::iIdent)` gives objects, and likewise their powers, by number.
struct Objet : Watched {
    int iIdent = 0;
    RecordList<PouvObj> pLPouvObj;
};

// An object that the list already holds loses its powers for the given ones.
Objet& ifnAjouteObj(RecordList<Objet>& objets, int number, RecordList<PouvObj> powers = {});
void fnCopieListeObj(const RecordList<Objet>& source, RecordList<Objet>& destination);
inline void fnSupprimeObj(RecordList<Objet>& objets, int number) { objets.Remove(number); }
inline auto* ifnRechObj_Nr(int number, auto& objets) {
    return SearchByNumber("ifnRechObj_Nr", number, objets);
}

inline PouvObj& ifnAjoutePouvObj(RecordList<PouvObj>& list, const PouvObj& pouvObj) {
    return list.Add(pouvObj);
}
void fnCopieListePouvObj(const RecordList<PouvObj>& source, RecordList<PouvObj>& destination);
inline void fnSupprimePouvObj(RecordList<PouvObj>& list, int number) { list.Remove(number); }
inline auto* ifnRechPouvObj_Nr(int number, auto& list) {
    return SearchByNumber("ifnRechPouvObj_Nr", number, list);
}
// Sorted means by record number.
PouvObj* ifnRechPouvObj_Pos(int position, RecordList<PouvObj>& list, Parcours parcours);

}  // namespace vanteris
