/*
 * Times the saving and loading of whole worlds in two sizes. The world is built before the loop
 * and so is not timed, and the `bytes` counter shows how large the file came out.
 */
#include <benchmark/benchmark.h>

#include "base/files.h"
#include "state/saved_game.h"
#include "support/full_world.h"
#include "support/game_folder.h"

namespace vanteris {
namespace {

Partie WorldOf(std::int64_t megabytes) {
    // An argument of 10 asks for 80 bubbles; the size reached is what ShowSize reports.
    constexpr int BubblesPerMegabyte = 8;
    constexpr int Breadth = 5;
    return test::FullWorld(static_cast<int>(megabytes) * BubblesPerMegabyte, Breadth);
}

void ShowSize(benchmark::State& state, const std::string& path) {
    // A failed save or load returns before this, so the file exists here.
    state.counters["bytes"] = static_cast<double>(FileGetLen(*FileOpen(path)).value_or(0));
}

// The CPU time leaves out the wait for the flush.
void SaveGame(benchmark::State& state) {
    const test::GameFolder folder;
    const std::string path = GamePath("BENCH.SAV");
    const Partie partie = WorldOf(state.range(0));
    for (auto _ : state) {
        if (!fnSauvePartie(partie, path)) return state.SkipWithError("cannot save");
    }
    ShowSize(state, path);
}
BENCHMARK(SaveGame)->ArgName("MB")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// Releasing the world is counted too.
void LoadGame(benchmark::State& state) {
    const test::GameFolder folder;
    const std::string path = GamePath("BENCH.SAV");
    // One untimed save supplies the file that every iteration reads.
    fnSauvePartie(WorldOf(state.range(0)), path);
    for (auto _ : state) {
        Partie partie;
        if (!ifnChargePartie(partie, path)) return state.SkipWithError("cannot load");
    }
    ShowSize(state, path);
}
BENCHMARK(LoadGame)->ArgName("MB")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vanteris
