#pragma once

// For the screens that turn a cloud of points in space and draw it from back to front.

#include <span>

namespace vanteris {

struct Point3 {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Point3&) const = default;
};

// Angles in radians; the results are truncated toward zero.
[[nodiscard]] Point3 RotatePointAboutY(Point3 point, double angle);
[[nodiscard]] Point3 RotatePointAboutX(Point3 point, double angle);

struct KeyedPoint {
    int x = 0;
    int y = 0;
    int key = 0;
    int item = 0;
};

// Of two records with one key the later comes first.
void SortByKeyDescending(std::span<KeyedPoint> records);

}  // namespace vanteris
