/*
 * Swaps the races and powers of a game for a small generated set. Each power starts as a short
 * row, which AddPower expands into a full record by deriving type, permanence and upkeep from
 * price and duration. The indexes over the powers are built last, from the complete table.
 */
#include "support/small_tables.h"

#include "rules/new_game.h"
#include "state/partie.h"

namespace vanteris::test {
namespace {

// Stands in the price column for a power that is not bought; a price of 0 would still make it a
// bought one.
constexpr int Innate = -1;

// Trailing columns may be left out: no targets, no duration, no required power.
struct PowerRow {
    PowerId power;
    int price;
    int useCost;
    Ident targets{};
    int duration = 0;
    Ident required{};
};

void AddPower(Partie& partie, const PowerRow& row, int cDepart = 0) {
    Pouvoir pouvoir;
    pouvoir.iIdent = row.power;
    pouvoir.cTypePouv = row.price == Innate ? TypePouvInne : TypePouvInne + 1;
    pouvoir.cDepart = static_cast<std::int8_t>(cDepart);
    // Any duration makes a power permanent with an upkeep of 2. PouvBouclier, with duration 4, is
    // so; PouvFleau, with none, is neither permanent nor charged upkeep.
    pouvoir.bPermanent = row.duration != 0;
    pouvoir.iCoutAchat = std::max(row.price, 0);
    pouvoir.iCoutUsage = row.useCost;
    pouvoir.iCoutMaint = row.duration != 0 ? 2 : 0;
    pouvoir.iDuree = row.duration;
    pouvoir.bDuTumul = row.power == PouvFluxDivin;
    pouvoir.pLIdEcr1 = {TousLesEcrans};
    pouvoir.pLIdCibles = row.targets;
    pouvoir.pLIdRequis1 = row.required;
    fnAjoutePouv(partie.pLPouvoirs, pouvoir);
    // This only ever rises, and UseSmallTables does not reset it, so a higher number from the
    // earlier table remains.
    partie.iMaxPouv = std::max(partie.iMaxPouv, pouvoir.iIdent);
}

// Use costs are close to each other, so that the cheapest use changes with rank and target.
void AddPowers(Partie& partie) {
    // The domains cost 90000 to buy and nothing to use.
    for (int domain : aiPouvoirsClasse) AddPower(partie, {PowerId{domain}, 90000, 0}, DepartDomaine);
    for (const PowerRow& row :
         {PowerRow{PouvFertilite, 900, 250, {CibleNode}, 3}, PowerRow{PouvEpidemie, 900, 250, {CiblePop}, 3},
          PowerRow{PouvFleau, 900, 250, {CibleVille}}, PowerRow{PouvDeluge, 900, 250, {CibleNode}, 2}})
        AddPower(partie, row, DepartSecondDomaine);
    for (const PowerRow& row :
         {PowerRow{PouvConvertitAthees, 60, 50, {CibleAthees}}, PowerRow{PouvGuerison, 120, 250, {}, 1},
          PowerRow{PouvBouclier, 200, 125, {CibleBulle, CibleNode}, 4},
          PowerRow{PouvCroissance, 250, 250, {CiblePop}, 2}})
        AddPower(partie, row, DepartAchat);
    // These keep the default cDepart of 0. Where a required power follows, the 0 before it is the
    // duration.
    for (const PowerRow& row : std::initializer_list<PowerRow>{
             {PouvFluxDivin, Innate, 50},
             {PouvCreationNode, Innate, 200, {CibleBulle}},
             {PouvObservation, Innate, 1},
             {PouvCreationPop, Innate, 0, {CibleNode}},
             {PouvDefenseDivine, Innate, 10, {}, 1},
             {PouvDegenesNode, 300, 20, {}, 0, {PouvGuerison}},
             {PouvVueUnivers, 300, 0},
             {PouvDissipation, 300, 125, {CibleNode}, 0, {PouvVueUnivers}},
             {PouvCreationNodeSpecial, 500, 250, {CibleBulle}},
             {PouvConvertitInfideles, 500, 50, {CibleInfideles}},
             {PouvConvertitAthee, 100, 1},
             {PouvImplanteFoi, 500, 250, {CibleVille}},
             {PouvFoiContreLoyaute, 500, 250, {CibleVille}},
             {PouvPluieFeu, 800, 250, {CibleNode}, 1},
             {PouvSterilite, 800, 250, {CibleNode}, 2},
             {PouvTsunami, 800, 250, {CibleNode}, 1},
         })
        AddPower(partie, row);
    // Both calls read the whole table, so they come after the last AddPower.
    fnIndexePouvCibles(partie);
    fnIndexePouvRequerants(partie.pLPouvoirs);
}

void AddRaces(Partie& partie) {
    for (int number = 1; number <= 4; ++number) {
        DefRace race;
        race.iIdent = race.iRacePop = number;
        race.aiCarac = {0, 0, number, 2, 2, 2, 2 * number, 1, 1, 1, 11, number, 1, 2 + number};
        // The value is computed from the race itself, so the characteristics must be set before
        // it.
        race.iValeurRace = ifnValeurRace(race);
        race.iPopuDepart = 1000;
        // Races 1 to 4 get the factors 10, 12, 14 and 16.
        race.iFacteurFoi = 8 + 2 * number;
        race.iCol28 = 1;
        // Terrain 2 suits every race besides the one of its own number; the adverse ones are 5 to
        // 8, so no race has a terrain on both sides.
        race.pLIdTerrainFavorable = {number, 2};
        race.pLIdTerrainAdverse = {number + 4};
        fnAjouteDefRace(partie.pLRaces, race);
        partie.iMaxRace = number;
    }
}

}  // namespace

void UseSmallTables(Partie& partie) {
    // Emptying first makes a repeated call give the same set and not a second copy.
    partie.pLRaces.Clear();
    partie.pLPouvoirs.Clear();
    AddRaces(partie);
    AddPowers(partie);
}

}  // namespace vanteris::test
