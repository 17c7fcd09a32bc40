#pragma once

// A numbered record of sixteen words. The orders that gods give are `Action` records, not these.

#include <array>

#include "base/record_list.h"

namespace vanteris {

struct Ordre {
    int iIdent = -1;
    std::array<int, 15> aiMots = {0, 0, 0, -1, 255, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// Appends under the next number, whatever number the record brings, and returns it.
inline int ifnAjouteOrdre(RecordList<Ordre>& ordres, const Ordre& ordre) {
    return ordres.Add({.aiMots = ordre.aiMots}).iIdent;
}
inline void fnCopieListeOrdre(const RecordList<Ordre>& source, RecordList<Ordre>& destination) {
    for (const Ordre& ordre : source) ifnAjouteOrdre(destination, ordre);
}
inline auto* ifnRechOrdre_Nr(int number, auto& ordres) {
    return SearchByNumber("ifnRechOrdre_Nr", number, ordres);
}

}  // namespace vanteris
