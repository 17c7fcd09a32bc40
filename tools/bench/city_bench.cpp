/*
 * Times the drawing and showing of one city view, built once outside the loop, while it scrolls to
 * and fro.
 */
#include <benchmark/benchmark.h>

#include "base/settings.h"
#include "engine/city_layout.h"
#include "platform/headless/headless.h"
#include "platform/paths.h"
#include "screens/world/city_picture.h"
#include "state/partie.h"
#include "support/game_folder.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

// The largest city, overcrowded and in a forest, scrolled at every frame.
void CityWhileScrolling(benchmark::State& state) {
    const test::GameFolder folder;
    szRacineMedia = platform::ExecutableFolder() + "/data";
    platform::headless::Reset();
    InitScreen();

    Node node;
    node.iTypeNode = 4;
    Pop pop;
    pop.iCivilisation = CaracMax;
    Ville ville;
    ville.cTaille = CaracMax;
    ville.iStyle = 8;
    ville.iPopu = 10'000'000;

    Ecran screen;
    CityPicture city(node, pop, ville);
    // After the skip the loop runs no iteration, and the screen is still closed below.
    if (CityObjects.empty()) state.SkipWithError("the data set is not baked");
    int frame = 0;
    for (auto _ : state) {
        // The direction changes every 30 frames: 1 to 29 go left, 30 to 59 right, 60 to 89 left
        // again.
        ++frame / 30 % 2 == 0 ? city.ScrollLeft() : city.ScrollRight();
        city.DrawScene();
        screen.Refresh();
    }
    CloseScreen();
}
BENCHMARK(CityWhileScrolling)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vanteris
