/*
 * Loads the catalogue of races and rates them, by price, by fit to a map and by worth to a god.
 * `fnChargeRaces` parses a line, fills in what it leaves open, prices the race and adds it to the
 * game's list. `fnChargeNomsRaces` then names races already in that list, so it has to run after
 * the load. The ratings change neither the race nor the map or god they are given.
 */
#include "state/race.h"

#include <numeric>

#include "base/random.h"
#include "base/saturate.h"
#include "state/dieu.h"
#include "state/foi.h"
#include "state/node.h"
#include "state/parameter_file.h"
#include "state/partie.h"
#include "state/pop.h"
#include "state/valeurs.h"

namespace vanteris {
namespace {

constexpr int RaceColumns = 46;
// Indexed by `Carac`, not sorted by column: the two civilisation values come from columns 21 and
// 23, before longevity (24) and the city factor (26).
constexpr std::array<int, CaracCount> CaracColumns = {2, 4, 5, 7, 9, 11, 13, 15, 17, 19, 24, 26, 21, 23};
constexpr int DefaultStartingPeople = 1000;

// Leaves the name and `iValeurRace` unset; the first comes from the names file, the second from
// `fnChargeRaces`.
DefRace ParseRace(const ParameterLine& line) {
    DefRace race;
    race.iIdent = line.Number(1);
    for (int carac = 0; carac < CaracCount; ++carac) race.aiCarac[carac] = line.Number(CaracColumns[carac]);
    race.iCol28 = line.Number(28);
    race.iFacteurFoi = line.Number(29);
    if (line.Number(30) != 0) race.cOptions |= RaceOption0;
    if (line.Number(31) != 0) race.cOptions |= RaceOptionBesoinMana;
    race.iPopuDepart = line.Number(33);
    race.iCol34 = line.Number(34);
    race.pLIdTerrainAdverse = line.Bits(35);
    race.pLIdTerrainFavorable = line.Bits(36);
    race.pLIdImmunites = line.Bits(37);
    race.pLIdSensibilitesAdv = line.Bits(38);
    race.pLIdPouvoirsInnes = line.Bits(39);
    race.bCreable = line.Byte(40);
    race.iCol41 = line.Byte(41);
    race.iRaceEvolution = line.Number(42);
    race.iAgeEvolutionRace = line.Number(43);
    race.iCol44 = line.Number(44);
    race.iRacePop = line.Number(45);
    race.bNonCreable = line.Number(46);
    return race;
}

// Magic and mana need keep the values from the file.
void DrawCharacteristics(DefRace& race) {
    for (int carac = CaracAttaque; carac <= CaracFacteurVille; ++carac) {
        race.aiCarac[carac] = Rand() % CaracMax + 1;
    }
    // The maximum is drawn first because it bounds the starting value. It is at least 1, so the
    // modulo below never divides by zero; a maximum of 5 gives a start of 0 to 4.
    race.aiCarac[CaracCivilisationMax] = Rand() % CaracMax + 1;
    race.aiCarac[CaracCivilisation] = Rand() % race.aiCarac[CaracCivilisationMax];
}

std::int64_t TerrainCount(const Carte& carte, const Ident& terrains) {
    std::int64_t count = 0;
    for (int terrain : terrains) {
        // Terrain ids count from 1 and the array from 0. Ids outside the map's array are ignored.
        if (terrain >= 1 && terrain <= std::ssize(carte.uiTerrain)) count += carte.uiTerrain[terrain - 1];
    }
    return count;
}

}  // namespace

void fnAjouteDefRace(RecordList<DefRace>& races, DefRace race) {
    races.Remove(race.iIdent);
    races.Append(std::move(race));
}

int ifnValeurRace(const DefRace& race) {
    const std::int64_t sum = std::accumulate(race.aiCarac.begin(), race.aiCarac.end(), std::int64_t{0});
    // With the 14 characteristics at 6 the sum is 84, and 85 * 100 / 14 gives 607. The 64-bit sum
    // keeps the multiplication from overflowing before the result is brought back to an int.
    return Saturate((1 + sum) * 100 / CaracCount);
}

int ifnScoreRaceTerrain(const Carte& carte, const DefRace& race) {
    // Forbidden terrain counts on generated maps only, and there a single unit of it outweighs any
    // favourable terrain.
    if (carte.iTypeCarte == CarteGeneree && TerrainCount(carte, race.pLIdTerrainInterdit) > 0) {
        return ScoreTerrainInterdit;
    }
    return Saturate(TerrainCount(carte, race.pLIdTerrainFavorable) -
                    TerrainCount(carte, race.pLIdTerrainAdverse));
}

// Builds a throwaway population with the race's starting numbers, all of them pious towards this
// god, and has it valued like a real one.
double dfnValeurRaceDieu(const DefRace& race, const Dieu& dieu) {
    Pop pop;
    pop.race = race;
    pop.iPopu = race.iPopuDepart;
    pop.iCivilisation = race.aiCarac[CaracCivilisation];
    pop.pLFoi.Append({.iIdDieu = dieu.iIdent, .pieux = race.iPopuDepart});
    // Its one city counts in the cost.
    pop.pLVilles.Append({});
    return dfnValeurNettePop(pop, dieu);
}

void fnChargeRaces(Partie& partie) {
    partie.pLRaces.Clear();
    partie.iMaxRace = 0;
    ReadParameterFile("PARAMS\\RACES.DAT", RaceColumns, [&](const ParameterLine& line) {
        DefRace race = ParseRace(line);
        // A size of 0 marks the characteristics as open. The draw must precede `ifnValeurRace`,
        // which adds them up.
        if (race.aiCarac[CaracTaille] == 0) DrawCharacteristics(race);
        if (race.iPopuDepart == 0) race.iPopuDepart = DefaultStartingPeople;
        race.iValeurRace = ifnValeurRace(race);
        partie.iMaxRace = std::max(partie.iMaxRace, race.iIdent);
        fnAjouteDefRace(partie.pLRaces, std::move(race));
    });
}

void fnChargeNomsRaces(Partie& partie) {
    ReadNamesFile("RACES.TXT", [&](int number, std::string_view name) {
        // Names whose number matches no race are ignored.
        if (DefRace* race = ifnRechDefRace_Nr(number, partie.pLRaces)) race->szNom = name;
    });
}

}  // namespace vanteris
