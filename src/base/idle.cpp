/*
 * Lends the thread to music, then to effects, and takes a window message only when called with
 * `Pump::Yes`.
 */
#include "base/idle.h"

#include "base/pump.h"
#include "base/settings.h"

namespace vanteris {

void (*ServiceMusicHook)() = nullptr;
void (*ServiceEffectsHook)() = nullptr;

void IdleTick(Pump pump) {
    if (bMusique && ServiceMusicHook) ServiceMusicHook();
    if (bSon && ServiceEffectsHook) ServiceEffectsHook();
    if (pump == Pump::Yes) PumpOneMessage();
}

}  // namespace vanteris
