#pragma once

// Completes the world around the player's god, one step per call so that a screen can show the progress.

#include <array>
#include <span>
#include <vector>

#include "state/power_ids.h"

namespace vanteris {

struct Partie;
struct Pouvoir;

// The main domains, in the order of the rows of `aiApparences`.
inline constexpr std::array<int, 11> aiPouvoirsClasse = {
    PouvClasse12, PouvClasse111, PouvClasse14, PouvClasse15, PouvClasse16, PouvClasse17,
    PouvClasse18, PouvClasse19,  PouvClasse82, PouvClasse83, PouvClasse100};

// The catalogue's powers of that `cDepart`, in its order.
std::vector<const Pouvoir*> StartingPowers(const Partie& partie, int cDepart);

// The portraits that go with a main domain. Any other power has those of the last one.
std::span<const int> PortraitsOfDomain(int power);

// In place of a step, asks `ifnNouvellePartie` how many there are.
constexpr int CountSteps = -1;

// Runs the step, counted from 1, and returns the next one, or 0 once the world is complete. A number that
// names no step comes back unchanged. `iNbDieux` holds the number of opponents before, and of gods after.
int ifnNouvellePartie(Partie& partie, int step);

// Every step in turn.
void GenerateGame(Partie& partie);

}  // namespace vanteris
