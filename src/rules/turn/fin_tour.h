#pragma once

// The end of turn, one phase per call, so that the caller can keep its window and its peers alive between
// two.

namespace vanteris {

struct Partie;

// In place of a phase, asks `ifnFinTour` how many there are.
constexpr int CountPhases = -1;

// Runs the phase, counted from 1, and returns the next one, or 0 once the turn is resolved. A number that
// names no phase comes back unchanged. The robots play on `PartieEnCours`, whatever the game given.
int ifnFinTour(Partie& partie, int phase);

// Every phase in turn.
void ResolveTurn(Partie& partie);

}  // namespace vanteris
