#pragma once

// Where cities stand and how far their people reach. A special node is flat: a city's `dAzim` and `dTang` are
// its x and y there. On any other node they are angles in radians.

#include <map>
#include <utility>
#include <vector>

#include "base/sphere_geometry.h"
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

Spot SpotOf(const Node& node, const Ville& ville);
SpherePoint PointOf(const Node& node, Spot spot);
SpherePoint PointOf(const Node& node, const Ville& ville);

// The cities of one population, destroyed ones included, filed by position: a flat node has no edge, and can
// come to hold tens of thousands.
class CityMap {
public:
    // `reach` is the radius of every search.
    CityMap(const Node& node, const Pop& pop, double reach);

    void Add(const Ville& ville, const SpherePoint& point);
    bool HasCityNear(const SpherePoint& point, const Ville& except) const;

private:
    struct Entry {
        const Ville* ville;
        SpherePoint point;
    };

    double Band(const SpherePoint& point) const;

    double squaredReach_;
    double bandWidth_;                                         // a little more than the reach
    std::multimap<std::pair<double, double>, Entry> entries_;  // by band of x, then by y
};

}  // namespace vanteris
