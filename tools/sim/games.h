#pragma once

// Where `PartieEnCours` comes from and goes to when no screen is involved. Failures are thrown.

#include <string>

namespace vanteris::sim {

// In an empty context: the game as the wizard leaves it.
void StartGame(int opponents, int level);

// The player's messages book travels beside the file.
void LoadGame(const std::string& file);
// The player is left on the screen where it stood, whatever the last turn had to tell it.
void SaveGame(const std::string& file);

}  // namespace vanteris::sim
