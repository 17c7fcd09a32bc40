#pragma once

#include "state/lieu.h"

namespace vanteris {

// `ifnPopuParVille`, fit to divide by whatever a damaged file has made of the race.
int CityCapacity(const Pop& pop);

// Adds inhabitants to the path's city, as many as it can count. They believe as its people do, except that
// nobody is born a heretic.
void fnAjoutePopuVille(const Lieu& lieu, int count);

}  // namespace vanteris
