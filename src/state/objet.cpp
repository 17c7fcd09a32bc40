/*
 * Adds and copies divine objects and the powers put on them; copying a list of objects uses the
 * same add-or-replace step as adding one.
 */
#include "state/objet.h"

namespace vanteris {

Objet& ifnAjouteObj(RecordList<Objet>& objets, int number, RecordList<PouvObj> powers) {
    Objet* stored = objets.Find(number);
    // An object already held keeps its record; a new one is appended and takes the caller's number
    // on the next line.
    Objet& objet = stored ? *stored : objets.Append({});
    objet.iIdent = number;
    objet.pLPouvObj = std::move(powers);
    return objet;
}

void fnCopieListeObj(const RecordList<Objet>& source, RecordList<Objet>& destination) {
    for (const Objet& objet : source) ifnAjouteObj(destination, objet.iIdent, objet.pLPouvObj);
}

void fnCopieListePouvObj(const RecordList<PouvObj>& source, RecordList<PouvObj>& destination) {
    for (const PouvObj& pouvObj : source) destination.Add(pouvObj);
}

PouvObj* ifnRechPouvObj_Pos(int position, RecordList<PouvObj>& list, Parcours parcours) {
    return SearchByPosition("ifnRechPouvObj_Pos", position, list, parcours, &PouvObj::iIdent);
}

}  // namespace vanteris
