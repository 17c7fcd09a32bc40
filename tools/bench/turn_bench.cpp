/*
 * Times the end of a turn on the shared PartieEnCours. Populate fills it with gods, nodes and one
 * city to a node, the loop drives ifnFinTour through its phases, and counters taken from one node
 * show how far the world has grown.
 */
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "rules/turn/fin_tour.h"
#include "state/partie.h"

namespace vanteris {
namespace {

// Left out, so that only the world's own work is timed.
constexpr int RobotsPhase = 8;

void Populate(ClasseNode classe, int gods, int nodesEach) {
    fnInitPartie(PartieEnCours);
    // The same seed starts each run from the same random numbers.
    SeedRand(1);
    DefRace race;
    race.iIdent = race.iRacePop = 1;
    race.aiCarac.fill(6);
    race.iValeurRace = race.iFacteurFoi = 10;
    race.iPopuDepart = 1000;
    PartieEnCours.pLRaces.Add(race);
    for (int god = 0; god < gods; ++god) {
        Dieu& dieu = ifnCreeDieu(PartieEnCours, -1, -1, DieuRobot);
        dieu.szNom = "Bystander";
        Bulle& bulle = *PartieEnCours.pLBulles.Find(dieu.iSelBulle);
        for (int count = 0; count < nodesEach; ++count) {
            Node& node = *ifnCreeNode(PartieEnCours, dieu.iIdent, bulle, classe, 1, 3, 1);
            ifnFondeVille(node, *ifnCreePop(dieu.iIdent, node, race.iIdent, PartieEnCours), 1000,
                          PartieEnCours);
        }
    }
}

// An iteration is a turn, and the world grows from each to the next.
void EndOfTurn(benchmark::State& state, ClasseNode classe, int gods, int nodesEach) {
    Populate(classe, gods, nodesEach);
    for (auto _ : state) {
        // ifnFinTour returns the phase to go on with, and a value of zero or less ends the turn.
        // Phase 8 is passed over by going straight to 9.
        for (int phase = 1; phase > 0;)
            phase = phase == RobotsPhase ? phase + 1 : ifnFinTour(PartieEnCours, phase);
    }
    const Pop& pop = *PartieEnCours.pLBulles.First()->pLNodes.Last()->pLPop.First();
    state.counters["cities_a_node"] = pop.pLVilles.Count();
    state.counters["requests_a_node"] = ifnCompteDemandesPop(pop);
    fnLiberePartie(PartieEnCours);
}

// The iterations are fixed because a later turn works on a larger world: another count would give
// another average.
BENCHMARK_CAPTURE(EndOfTurn, Planets, NodePlanete, 8, 3)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EndOfTurn, OnePlane, NodeSpecial, 1, 1)->Iterations(80)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vanteris
