/*
 * Loads the table that links terrains and peoples to building sets, and draws a set from it.
 * ifnChoisitBatiments gathers the rows that suit and picks one at random, or falls back on a plain
 * number below FallbackSets. IsBuildingSet accepts the results of both paths, so the two functions
 * must change together.
 */
#include "state/batiments.h"

#include "base/random.h"
#include "state/first_is_one.h"
#include "state/node.h"
#include "state/parameter_file.h"

namespace vanteris {
namespace {

constexpr int Columns = 3;
constexpr std::size_t LineCapacity = 256;
constexpr int FallbackSets = 16;

// On these special nodes every people builds like the most civilised.
bool ImposesItsBuildings(int nodeClass, int terrain) {
    return nodeClass == NodeSpecial && (terrain == 11 || terrain == 12 || terrain == 15 || terrain == 16);
}

bool SuitsTerrain(const Correspondance& row, int nodeClass, int terrain) {
    // The low byte is read as signed, so the default 255 becomes -1 and suits no planet. On a
    // planet, a row with any planet code suits, whatever the actual terrain; elsewhere the codes
    // must be equal.
    const int code = static_cast<std::int8_t>(row.iCodeTerrain);
    return nodeClass == NodePlanete ? code >= 1 && code <= NbTerrainsPlanete : code == terrain;
}

}  // namespace

RecordList<Correspondance> pLCorrespondances;

int ifnAjouteCorrespondance(RecordList<Correspondance>& table, Correspondance row) {
    return AddFirstAsOne(table, row);
}

const Correspondance* ifnRechCorrespondance_Nr(int number, const RecordList<Correspondance>& table) {
    return SearchByNumber("ifnRechCorrespondance_Nr", number, table);
}

void ifnChargeCorrespondances() {
    // Cleared first, so that loading again replaces the rows instead of adding to them.
    pLCorrespondances.Clear();
    const auto take = [](const ParameterLine& line) {
        if (line.IsComment()) return;
        ifnAjouteCorrespondance(
            pLCorrespondances,
            {.iCodeTerrain = line.Number(1), .iJeuBatiments = line.Number(2), .iGroupeRace = line.Number(3)});
    };
    ReadParameterFile("BAT\\BATTERR.DAT", Columns, take, LineCapacity);
}

int ifnChoisitBatiments(int nodeClass, int terrain, int raceGroup) {
    // Must precede the search, which compares the group with each row.
    if (ImposesItsBuildings(nodeClass, terrain)) raceGroup = CaracMax;
    // Drawn even when a row suits.
    const int fallback = Rand() % FallbackSets;

    Ident suitable;
    for (const Correspondance& row : pLCorrespondances) {
        if (row.iGroupeRace == raceGroup && SuitsTerrain(row, nodeClass, terrain)) suitable.Add(row.iIdent);
    }
    if (suitable.empty()) return fallback;
    // Positions count from 1: with three suitable rows the draw gives 1, 2 or 3. The list is not
    // empty here, so the modulo never divides by zero.
    const int number = ifnRechIdent_Pos(Rand() % suitable.Count() + 1, suitable);
    return ifnRechCorrespondance_Nr(number, pLCorrespondances)->iJeuBatiments;
}

bool IsBuildingSet(int set) {
    // Terrain and people are ignored: set 20 passes if any row gives it, while 0 to 15 pass even
    // with an empty table.
    const auto gives = [=](const Correspondance& row) { return row.iJeuBatiments == set; };
    return set >= 0 && (set < FallbackSets || pLCorrespondances.FindIf(gives));
}

}  // namespace vanteris
