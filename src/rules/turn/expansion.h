#pragma once

#include "state/lieu.h"

namespace vanteris {

// Founds the empty cities that the path's population needs, at most one beside each that it has. Meeting
// another people there may make an enemy of it. False when none was founded.
bool ifnFondeVilles(Partie& partie, const Lieu& lieu);

// Makes enemies of the population and another of its node, and tells their gods.
void fnPremierContact(Partie& partie, Pop& pop, Pop& other);

}  // namespace vanteris
