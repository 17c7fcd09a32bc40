#pragma once

// Which building sets suit a people. The table belongs to the data set, not to a saved game.

#include "base/record_list.h"

namespace vanteris {

// One allowed combination.
struct Correspondance {
    int iIdent = -1;
    int iCodeTerrain = 255;  // only its low byte counts
    int iJeuBatiments = -1;
    int iGroupeRace = 0;
};

extern RecordList<Correspondance> pLCorrespondances;

// The common add, except that the first row of a table always becomes number 1. Returns the number.
int ifnAjouteCorrespondance(RecordList<Correspondance>& table, Correspondance row);
const Correspondance* ifnRechCorrespondance_Nr(int number, const RecordList<Correspondance>& table);

// Reads BAT\BATTERR.DAT; without the file the table is empty.
void ifnChargeCorrespondances();

// Draws one of the sets that the table allows, or any of the first sixteen when it allows none.
int ifnChoisitBatiments(int nodeClass, int terrain, int raceGroup);
// Whether that choice can give this set.
bool IsBuildingSet(int set);

// The cults, numbered from 0. Each has its set of temples.
constexpr int CultCount = 8;

}  // namespace vanteris
