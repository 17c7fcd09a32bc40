#include <benchmark/benchmark.h>

#include "engine/ui_sprites.h"
#include "engine/video/video.h"
#include "screens/entries.h"
#include "support/ui.h"

namespace vanteris {
namespace {

// A full universe under the chaos alert, all of it the player's, and a crowded bubble, with the real art.
class FullUniverse : public test::UiTest {
public:
    FullUniverse() {
        folder.UseShippedData();
        InitVideoDecoder();
        LoadUiSprites();
        LoadFonts();
        Dieu& player = AddPlayer();
        player.pLIdPouv.Add(PouvVueUnivers);
        AddGod(DieuTumul).iFluxDivin = 1'000'000;
        while (partie.pLBulles.Count() < partie.iNbBullesMax)
            ifnCreeBulle(partie, player.iIdent, 900, -1).iTumul = 40'000;
        pMemBulle = &Home(player);
        iSelBulle = pMemBulle->iIdent;
        for (int i = 0; i < 24; ++i) AddPlanet(*pMemBulle).iTaille = 3;
        for (int code = 11; code <= 16; ++code)
            ifnCreeNode(partie, player.iIdent, *pMemBulle, NodeSpecial, code, 0, 1);
    }

    // The clock leaps, so that every frame paints the whole scene. The click chooses a level of the plan.
    void Measure(benchmark::State& state, void (*execute)()) {
        platform::headless::Click(200, 240);
        machine.onFrame = [&state] {
            platform::Sleep(600);
            if (!bSortieEcran && !state.KeepRunning()) bSortieEcran = true;
        };
        execute();
    }

private:
    void TestBody() override {}
};

void RepaintedView(benchmark::State& state, void (*execute)()) { FullUniverse().Measure(state, execute); }
BENCHMARK_CAPTURE(RepaintedView, Universe, ExecuteMultivers)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintedView, Sphere, ExecuteBulleSphere)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintedView, Plan, ExecuteBullePlan)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintedView, Ring, ExecuteAnneauBulles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vanteris
