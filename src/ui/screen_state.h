#pragma once

// What screens tell the dispatcher and each other, besides the screen numbers of state/selection.h.

namespace vanteris {

// Ends the program once the screen has returned.
inline bool bQuitter = false;
// The running screen must leave at once. Network messages set it; entering a screen clears it.
inline bool bSortieEcran = false;

// The Ankh item pressed last, or one of these.
constexpr int ChoixAnkhAucun = -1;
constexpr int ChoixAnkhCoutNonCouvert = -2;  // a power cost too much: the dispatcher shows the error screen
inline int iChoixAnkh = ChoixAnkhAucun;

// Turns to end in a row; -1 until stopped.
inline int iToursRestants = 0;

// What the last victory left for a game to come, at most 1000. No game takes it up yet.
inline int iHeritage = 1000;

}  // namespace vanteris
