/*
 * Rotates integer points about one axis at a time, calculating in doubles, and sorts keyed points
 * from the largest key down.
 */
#include "engine/projection.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vanteris {

Point3 RotatePointAboutY(Point3 point, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {static_cast<int>(point.x * cosine + point.z * sine), point.y,
            static_cast<int>(point.z * cosine - point.x * sine)};
}

Point3 RotatePointAboutX(Point3 point, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {point.x, static_cast<int>(point.y * cosine - point.z * sine),
            static_cast<int>(point.z * cosine + point.y * sine)};
}

void SortByKeyDescending(std::span<KeyedPoint> records) {
    // The stable sort keeps equal keys in order, so reversing first puts the later one ahead: 5a,
    // 7, 5b becomes 7, 5b, 5a.
    std::ranges::reverse(records);
    std::ranges::stable_sort(records, std::greater{}, &KeyedPoint::key);
}

}  // namespace vanteris
