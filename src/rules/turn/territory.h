#pragma once

// Where cities stand and how far their people reach. A special node is flat: a city's `dAzim` and `dTang` are
// its x and y there. On any other node they are angles in radians.

#include "state/node.h"

namespace vanteris {

inline bool IsFlat(const Node& node) { return node.cClasseNode == NodeSpecial; }

// The radius of the zone around each of its cities: a length on a flat node, else an angle in radians.
double dfnRayonInfluencePop(const Pop& pop, const Node& node);

// A position in whole units: lengths on a flat node, else half-degrees.
struct Spot {
    int a = 0;
    int b = 0;
};

Spot SpotOf(const Ville& ville, const Node& node);
// To be compared with the square of a radius.
double SquaredDistance(const Node& node, const Ville& ville, Spot spot);

}  // namespace vanteris
