#pragma once

// What follows a run of turns, alone or on a network.

namespace vanteris {

class Ecran;
struct Dieu;

// Screen 53, 54 or 55, according to who resolves the turns.
int EndOfTurnScreen();

// Takes the views of the world back from the god's history, and requests the latest.
void ReturnToWorld(const Dieu& dieu);

// Shows what the last turn did to the god, and requests the screen that this calls for, if any. Eternal sleep
// discards the game, the god with it.
void ShowTurnOutcome(Ecran& screen, const Dieu& dieu);

// The film of a god that falls asleep.
void ShowFallingAsleep(Ecran& screen);

}  // namespace vanteris
