#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/hooks.h"
#include "base/idle.h"
#include "base/settings.h"
#include "engine/display.h"
#include "engine/sound/sound.h"
#include "platform/sdl/desktop.h"

namespace vanteris {
namespace {

// On the real back end, whose clock and queue are what costs. It needs neither a display nor a speaker.
void IdleTickWithNothingWaiting(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto desktop = platform::sdl::InstallDesktop();
    InstallHooks();
    if (!InitScreen()) return state.SkipWithError("no window");
    SoundAvailable = SoundInit();
    bSon = bMusique = state.range(1) != 0;

    const Pump pump = state.range(0) != 0 ? Pump::Yes : Pump::No;
    for (auto _ : state) IdleTick(pump);

    bSon = bMusique = false;
    SoundShutdown();
}
BENCHMARK(IdleTickWithNothingWaiting)->ArgNames({"pump", "sound"})->ArgsProduct({{0, 1}, {0, 1}});

}  // namespace
}  // namespace vanteris
