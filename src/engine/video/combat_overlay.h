#pragma once

// The sprite animation that plays over the combat screen, one at a time.

#include "engine/display.h"

namespace vanteris {

// Kinds 38 to 49 have a sprite; any other leaves no overlay. A held overlay stays on its frame.
void OpenCombatOverlay(int kind, bool hold = false);
void ReleaseCombatOverlayHold();
// False once the overlay has played through, which puts it back on its first frame.
bool AdvanceCombatOverlay();
void DrawCombatOverlay(ScreenBuffer& buffer);
// Marks dirty the place of the frame drawn last, even when the overlay is gone.
void InvalidateCombatOverlay();
void FreeCombatOverlay();
// Also forgets that place.
void ResetCombatOverlay();

}  // namespace vanteris
