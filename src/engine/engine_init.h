#pragma once

#include <cstdint>
#include <optional>

namespace vanteris {

// When set, it seeds the random generator in place of the time of day, so that a run can be repeated.
extern std::optional<std::uint32_t> FixedSeed;

// Once, before the first screen: seeds the generator, empties the game and the screen state, and loads what the
// engine and the rules need. Missing tables do not stop it. The interface starts itself afterwards.
void EngineInit();

}  // namespace vanteris
