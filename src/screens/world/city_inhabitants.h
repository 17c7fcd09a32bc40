#pragma once

// The figures that walk in the city view. They follow the layout's objects in `CityObjects`.

#include "ui/city_scene.h"

namespace vanteris {

struct Pop;
struct Ville;

// That of the inhabitants, and of the buildings that answer the mouse.
constexpr int StandingLayer = 2;

// A marker beside which inhabitants walk. The higher its id, the more room they have.
bool IsHouse(const ObjetVille& object);

// Of the race's "INTER\E<n>.SPR".
int InhabitantSpriteSet(const Pop& pop);
// Gives the houses of the layout their inhabitants, the more as the city nears its next size.
void AddInhabitants(const Pop& pop, const Ville& ville);
// In proportion to the city's faith in the god, whose record is created if need be.
void DistributeFaithKinds(Ville& ville, int iIdDieu);
// One step of all but `iSelHabitant`.
void MoveInhabitants();

}  // namespace vanteris
