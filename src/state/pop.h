#pragma once

#include <cstdint>

#include "base/sort_list.h"
#include "state/credo.h"
#include "state/race.h"
#include "state/site.h"
#include "state/ville.h"

namespace vanteris {

// A population: a people of one race on a node.
struct Pop : Communaute {
    int iIdRace = 0;  // its race's `iRacePop`, which also selects its sprite
    int iCivilisation = 0;
    int iStyle = -1;  // building set; -1 until the first city is founded
    std::int8_t cCulte = 0;
    int iEpidemie = -1;  // level, -1 for none
    int iAge = 0;
    int iDureeSansDieu = 0;
    int iDureeGuerre = 0;
    int cEtatguerre = 0;
    int iAgeEvolution = 0;
    DefRace race;  // its own copy, which the rules change
    RecordList<Ville> pLVilles;
    RecordList<Credo> pLCredo;
    Ident pLIdEnnemis;
    int bMorte = 0;  // the record stays until the end-of-turn clean-up
};

inline Pop& ifnAjoutePop(RecordList<Pop>& pops, Pop pop) { return pops.Add(std::move(pop)); }
// Also removes the tunnels that end at its cities.
void fnSupprimePop(RecordList<Pop>& pops, int number, Partie& partie);
inline auto* ifnRechPop_Nr(int number, auto& pops) { return SearchByNumber("ifnRechPop_Nr", number, pops); }
inline auto* ifnRechPop_Pos(int position, auto& pops) {
    return SearchByPosition("ifnRechPop_Pos", position, pops);
}

// A population without a city yet; null when the god or the race does not exist. A nursery node takes a
// terrain that suits the race.
Pop* ifnCreePop(int iIdDieu, Node& node, int iIdRace, Partie& partie);
void fnTuePop(Node& node, int iIdPop);
// The population and all its cities change god; their faith stays as it is.
void DonnePopA(Pop& pop, int iIdDieu);

int ifnCompteVillesVivantes(const Pop& pop);
int ifnSommeTaillesVilles(const Pop& pop);
inline int ifnCompteDemandesPop(const Pop& pop) { return pop.pLDemandes.Count(); }
// How many inhabitants one of its cities holds.
int ifnPopuParVille(const Pop& pop);
// The energy value of so many people of its race, truncated and not.
int ifnValeurHabitants(const Pop& pop, int inhabitants);
double dfnValeurHabitants(const Pop& pop, int inhabitants);

// Both refill `tri` with the god's populations on nodes that it owns: entries numbered from 1, whose keys are
// the bubble, node and population numbers. A node number above 0 narrows the search in other gods' bubbles.
// They return the count.
// In one bubble; in another god's, nothing without a node number.
int ifnTriPopsDieuBulle(int iIdDieu, int iIdBulle, int iIdNode, const RecordList<Bulle>& bulles,
                        ListeTri& tri);
// In one bubble when its number is above 0, else in all.
int ifnTriPopsDieu(int iIdDieu, int iIdBulle, int iIdNode, const RecordList<Bulle>& bulles, ListeTri& tri);
// How many nodes gave entries to the last `ifnTriPopsDieu`.
extern int iNbNodesTriPops;

}  // namespace vanteris
