#pragma once

// How the screens let go of a game, and take up a saved one.

#include <string_view>

namespace vanteris {

// The player has a god that is still in play.
bool GameIsRunning();

// Steps back through the history. A game still in memory is played on as any other though the main menu was
// entered without it, from the last view of the world that the history holds: after a lost network game, that
// copy of the world is the player's own.
void StepBackIntoGame();

// Empties `PartieEnCours`, and forgets all that the interface kept of it: the pending order, a power in use,
// the history and the connection. The next screen, unless the caller asks for another, is the main menu.
void DiscardGame();

// Discards it too, unless this machine hosts others who play on: it then goes on resolving their turns.
void LeaveLostGame();

// Replaces the game in memory by a saved one, and requests the screen on which its player stood. A named slot
// is also copied into the running game's folder. After a failure there is no game.
bool ResumeGame(std::string_view slot);

}  // namespace vanteris
