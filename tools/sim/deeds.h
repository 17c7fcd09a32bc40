#pragma once

// What the screens let the player do in `PartieEnCours`, without the screens.

#include "state/partie.h"

namespace vanteris::sim {

// The flux that the god can spend and stay awake.
inline int SpareFlux(const Dieu& dieu) { return dieu.iFluxDivin - dieu.iSeuilSommeil; }

Action UseOf(int power, const Dieu& dieu, int targetKind, const Adresse& target = {});
// Uses the power if it costs at most `budget`. Returns its result, or nothing when it was too dear.
std::optional<int> UseWithin(int budget, Dieu& dieu, Action action);

// A planet of the chosen kind in the bubble, or null when it costs more than `budget`.
Node* CreatePlanet(Dieu& dieu, Bulle& bulle, int terrain, int size, int budget);
// The creatable race that brings most for its price, which is the one worth making a planet for; or null.
const DefRace* FavouriteRace(const Dieu& dieu);
int FavouriteTerrain(const DefRace& race);
// Peoples the node with the most rewarding race on offer there, unless that costs more than `budget`.
bool CreatePeople(Dieu& dieu, const Node& node, int budget);

// Makes the player's god, the world around it, and its first planet and people. The tables must be loaded,
// and `iNbDieux` hold the number of opponents.
Dieu& RunWizard();

}  // namespace vanteris::sim
