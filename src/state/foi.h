#pragma once

#include <array>

#include "base/record_list.h"

namespace vanteris {

// How the people of a city or population stand toward one god. The records of one list all split the same
// people. Levels can end below 0: only `fnRetireNiveauxFoi` floors them.
struct Foi {
    int iIdDieu = 0;
    int adorateurs = 0;
    int pieux = 0;
    int fideles = 0;
    int schismatiques = 0;  // the "infidels" of the powers' names
    int athees = 0;
    int heretiques = 0;

    bool operator==(const Foi&) const = default;
};

// From the most devoted to the least: `for (auto niveau : NiveauxFoi) foi.*niveau = 0;`.
inline constexpr std::array<int Foi::*, 6> NiveauxFoi = {&Foi::adorateurs,    &Foi::pieux,  &Foi::fideles,
                                                         &Foi::schismatiques, &Foi::athees, &Foi::heretiques};

// The people that a record counts. Like the scores, it saturates and is 0 for no record.
int ifnTotalFoi(const Foi* foi);
inline int ifnTotalFoi(const Foi& foi) { return ifnTotalFoi(&foi); }
int ifnTotalFoi15(const Foi* foi);
// The first four levels, weighted 20, 15, 10 and 5.
int ifnScoreFoi(const Foi* foi);
inline int ifnScoreFoi(const Foi& foi) { return ifnScoreFoi(&foi); }
// The same score without a ceiling.
double dfnScoreFoi(const Foi& foi);
int ifnScoreFoiDieu(const RecordList<Foi>& list, int iIdDieu);

// Null when the god has no record.
inline auto* ifnTrouveFoiDieu(int iIdDieu, auto& list) {
    return list.FindIf([iIdDieu](const Foi& foi) { return foi.iIdDieu == iIdDieu; });
}
// Creates a missing record, with all the people of the list's first record as heretics.
Foi& ifnRechFoiDieu(RecordList<Foi>& list, int iIdDieu);

// Overwrites the god's record, or appends it.
void fnAjouteFoi(RecordList<Foi>& list, const Foi& foi);
void fnSupprimeFoi(RecordList<Foi>& list, int iIdDieu);
// Adds level to level; the record of a god new to the destination is copied as it is.
void fnFusionneListeFoi(const RecordList<Foi>& source, RecordList<Foi>& destination);

// These four create a missing record as `ifnRechFoiDieu` does.
void fnAjouteNiveauxFoi(RecordList<Foi>& list, const Foi& change);
void fnRetireNiveauxFoi(RecordList<Foi>& list, const Foi& change);
void fnAjouteListeFoi(RecordList<Foi>& list, const RecordList<Foi>& changes);
void fnRetireListeFoi(RecordList<Foi>& list, const RecordList<Foi>& changes);

// What a change of one god's believers means for every god of the list: one change per record, in order.
RecordList<Foi> fnConvertitFoi(int iIdDieu, const RecordList<Foi>& list, const Foi& change);
// Moves believers at random, one at a time, until the god's score has changed by the percentage.
void fnDeriveFoi(int iIdDieu, RecordList<Foi>& list, int percentage);

}  // namespace vanteris
