/*
 * Works out how far a people's influence reaches around its cities, and tells whether a city
 * stands within a given distance of a point. Flat coordinates and angles both become a
 * `SpherePoint`, so one squared distance serves every kind of node. `CityMap` files those points
 * in bands, and a search reads only the bands that can matter.
 */
#include "rules/turn/territory.h"

#include <cmath>

#include "base/saturate.h"

namespace vanteris {

// With a size of 5 and a city factor of 3, the spread is 15: 225 on a flat node. On a globe, 15 /
// 7 is cut to 2, giving 3 / 4 of an eighth of a turn, about 0.589, scaled down as the radius
// grows.
double dfnRayonInfluencePop(const Pop& pop, const Node& node) {
    const auto& carac = pop.race.aiCarac;
    const std::int64_t spread = std::int64_t{carac[CaracTaille]} - carac[CaracFacteurVille] + 13;
    if (IsFlat(node)) return static_cast<double>(spread * 15);
    constexpr double EighthOfTurn = 0.7853981633975;
    const int globe = SphereRadius[std::clamp<int>(node.iTaille, 0, NbTaillesNode - 1)];
    return static_cast<double>(spread / 7 + 1) / 4 * EighthOfTurn * SphereRadius[0] / globe;
}

Spot SpotOf(const Node& node, const Ville& ville) {
    if (IsFlat(node)) return {Saturate(ville.dAzim), Saturate(ville.dTang)};
    return {RadiansToHalfDegrees(ville.dAzim), RadiansToHalfDegrees(ville.dTang)};
}

SpherePoint PointOf(const Node& node, Spot spot) {
    if (IsFlat(node)) return {static_cast<double>(spot.a), static_cast<double>(spot.b), 0};
    return SpherePointAt(spot.a, spot.b);
}

SpherePoint PointOf(const Node& node, const Ville& ville) {
    return IsFlat(node) ? SpherePoint{ville.dAzim, ville.dTang, 0} : SpherePointOf(ville.dAzim, ville.dTang);
}

// The small addition keeps the band width above zero when the reach is 0, since `Band` divides by
// it.
CityMap::CityMap(const Node& node, const Pop& pop, double reach)
    : squaredReach_(reach * reach), bandWidth_(std::abs(reach) + 0.001) {
    for (const Ville& ville : pop.pLVilles) Add(ville, PointOf(node, ville));
}

void CityMap::Add(const Ville& ville, const SpherePoint& point) {
    // A position can come from a peer. One that is no number is near nothing, and could not be sorted.
    if (std::isnan(point.x) || std::isnan(point.y)) return;
    // The entry points to the city itself, so the map must not outlive the cities or their place
    // in memory.
    entries_.emplace(std::pair(Band(point), point.y), Entry{&ville, point});
}

bool CityMap::HasCityNear(const SpherePoint& point, const Ville& except) const {
    const double middle = Band(point);
    // Bands are wider than the reach, so a city in range is at most one band away.
    for (double band : {middle, middle - 1, middle + 1}) {
        const std::pair last(band, point.y + bandWidth_);
        auto filed = entries_.lower_bound({band, point.y - bandWidth_});
        for (; filed != entries_.end() && filed->first <= last; ++filed) {
            const Entry& entry = filed->second;
            if (entry.ville != &except && SquaredDistance(entry.point, point) < squaredReach_) return true;
        }
    }
    return false;
}

double CityMap::Band(const SpherePoint& point) const { return std::floor(point.x / bandWidth_); }

}  // namespace vanteris
