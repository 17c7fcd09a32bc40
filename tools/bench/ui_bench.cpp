/*
 * Times the refresh of a screen of 40 groups of five widgets, laid out once before the loop, so
 * that only events, dirty marking and painting are measured.
 */
#include <benchmark/benchmark.h>

#include "engine/dirty_rects.h"
#include "platform/headless/headless.h"
#include "support/ui_art.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

// Texts, buttons, gauges and bars over the whole screen, with all or none of it to draw again.
void FrameOf200Widgets(benchmark::State& state) {
    const test::GameFolder folder;
    test::WriteUiData(folder);
    platform::headless::Reset();
    InitScreen();
    LoadUiSprites();
    LoadFonts();

    Ecran screen;
    const SpritePtr icon = test::BlockSprite(3, 22, 22);
    for (int i = 0; i < 40; ++i) {
        // Four columns of 160 and ten rows of 48: group 5 lands on {160, 48} and the last, 39, on
        // {480, 432}.
        const Point at = {i % 4 * 160, i / 4 * 48};
        screen.AddText("Inhabitants : 12", at, {.colour = 15});
        screen.AddTextButton("Accept", at + Point{90, 10});
        screen.AddImageButton(icon, {0, 1, 2}, at + Point{135, 20});
        screen.AddGauge(at + Point{0, 18}, i, 40, {72, 170, 0});
        screen.AddBar({at.x, at.y + 12, 100, 10}, i, 40, {128, 128, 128});
    }

    for (auto _ : state) {
        screen.PollEvents();
        // With 0 the loop marks nothing itself, which leaves the cost of an idle frame.
        if (state.range(0) != 0) AddFullScreenDirty();
        screen.Refresh();
    }
    CloseScreen();
}
BENCHMARK(FrameOf200Widgets)->ArgName("redrawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vanteris
