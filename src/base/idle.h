#pragma once

// The game has one thread, so every long walk and every waiting loop lends it to the sound and the window.

#include <cstdint>
#include <optional>

namespace vanteris {

enum class Pump { No, Yes };

// Hooks: the idle tick calls each while its option is on.
extern void (*ServiceMusicHook)();
extern void (*ServiceEffectsHook)();

// Costs nanoseconds: the record lists call it once per visited record.
void IdleTick(Pump pump = Pump::No);

}  // namespace vanteris
