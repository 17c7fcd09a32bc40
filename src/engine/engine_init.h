#pragma once

namespace vanteris {

// Once, before the first screen: seeds the generator, empties the game and the screen state, and loads what
// the engine and the rules need. Missing tables do not stop it. The interface starts itself afterwards.
void EngineInit();

}  // namespace vanteris
