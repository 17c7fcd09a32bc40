#pragma once

// What the player is offered, and pays, when making a god, a planet, a plane or an object in `PartieEnCours`.

#include <vector>

namespace vanteris {

struct Action;
struct Bulle;
struct Dieu;
struct Pouvoir;

// The unnamed god and its home bubble, which become the whole selection. The powers must be loaded.
Dieu& CreatePlayerGod();

// What a new god must keep, after its purchases, for its first planet and people.
constexpr int FluxKeptForWorld = 400;
// The powers on sale to a new god, cheapest first. Its first one is free, whatever the price.
std::vector<const Pouvoir*> FirstPowersOnOffer(const Dieu& dieu, bool free);

// Values of a planet's `iNiveauNode`.
constexpr int LevelRandomTerrain = 1;
constexpr int LevelChosenTerrain = 2;
// What a new god must keep, after its first planet, for its people.
constexpr int FluxKeptForPeople = 300;
// Size 0 is offered even to a god that cannot pay for it.
int LargestPlanetSize(int budget, int level);

// The terrains of the special nodes that the bubble lacks and the god can make, in ascending order.
std::vector<int> CreatablePlanes(const Dieu& dieu, const Bulle& bulle);
// The numbers of the divine objects that the god lacks, in ascending order.
std::vector<int> CreatableObjects(const Dieu& dieu);

// Whether or not the god has that much.
void Spend(Dieu& dieu, int flux);
// For a use whose effect the screen has already brought about.
void JournalAndCharge(Dieu& dieu, const Action& action);

}  // namespace vanteris
