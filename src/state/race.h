#pragma once

#include <array>
#include <cstdint>

#include "base/fixed_text.h"
#include "base/id_set.h"
#include "base/record_list.h"

namespace vanteris {

struct Carte;
struct Dieu;
struct Partie;

// The indexes of `DefRace::aiCarac`. Each characteristic runs from 0 to `CaracMax`.
enum Carac : int {
    CaracMagie = 0,       // adds to the civilisation in battle; a god's first race has none
    CaracBesoinMana = 1,  // the node's mana level that the race needs to grow
    CaracAttaque = 2,
    CaracDefense = 3,
    CaracTaille = 4,  // widens a people's zone and weighs in battle
    CaracIntelligence = 5,
    CaracAgressivite = 6,
    CaracAdresse = 7,
    CaracCharisme = 8,  // counts only in the race's value
    CaracFecondite = 9,
    CaracLongevite = 10,  // slows growth
    CaracFacteurVille = 11,
    CaracCivilisation = 12,     // at the start
    CaracCivilisationMax = 13,  // also the race's group, which chooses its buildings
    CaracCount,
};
constexpr int CaracMax = 12;

// The bits of `DefRace::cOptions`.
constexpr std::uint8_t RaceOption0 = 1;
constexpr std::uint8_t RaceOptionBesoinMana = 2;

// A race of the catalogue, or a population's own copy of one.
struct DefRace : Watched {
    int iIdent = 0;
    std::uint8_t cOptions = 0;
    FixedText<50> szNom = "*************************************************";
    int iReserveRace = 0;
    int iFacteurFoi = 0;  // the race's "energy": weighs the faith of its peoples
    int iCol28 = 0;       // mana gathered per inhabitant
    std::array<int, CaracCount> aiCarac{};
    int iValeurRace = 0;  // the price of `iPopuDepart` inhabitants
    int iPopuDepart = 0;
    int iCol34 = 0;  // bit i: the creation screen's dial has stud i
    int bCreable = 1;
    int iCol41 = 0;  // 1: a people that has evolved into this race evolves further
    int iRaceEvolution = 0;
    int iAgeEvolutionRace = 0;
    int iCol44 = 0;    // the inhabitants' sprite set
    int iRacePop = 0;  // the `iIdRace` of a new population, which is also the race's picture
    int bNonCreable = 0;
    Ident pLIdTerrainFavorable;
    Ident pLIdTerrainAdverse;
    Ident pLIdTerrainInterdit;
    Ident pLIdImmunites;
    Ident pLIdSensibilitesFav;
    Ident pLIdSensibilitesAdv;
    Ident pLIdPouvoirsInnes;
    Ident pLIdPouvoirsAcquis;
};

// Never numbers the race: it goes to the end of the list, and one of the same number goes.
void fnAjouteDefRace(RecordList<DefRace>& races, DefRace race);
inline void fnSupprimeDefRace(RecordList<DefRace>& races, int number) { races.Remove(number); }

inline auto* ifnRechDefRace_Nr(int number, auto& races) {
    return SearchByNumber("ifnRechDefRace_Nr", number, races);
}

int ifnValeurRace(const DefRace& race);

constexpr int ScoreTerrainInterdit = -999;
// The map's favourable terrain less its adverse terrain, or `ScoreTerrainInterdit`.
int ifnScoreRaceTerrain(const Carte& carte, const DefRace& race);
// What a new, wholly pious population of the race would bring the god, net of its cost.
double dfnValeurRaceDieu(const DefRace& race, const Dieu& dieu);

// Reads PARAMS\RACES.DAT. Races whose characteristics the file leaves open draw them at random.
void fnChargeRaces(Partie& partie);
// Names the races in the current language.
void fnChargeNomsRaces(Partie& partie);

}  // namespace vanteris
