/*
 * Provides vector arithmetic, a smooth step between two limits, and a colour scale read by
 * position. The vector operators return new values and leave their operands alone.
 */
#pragma once

// What the painters of lit scenes share.

#include <algorithm>
#include <cmath>
#include <vector>

#include "bake/colour.h"
#include "bake/error.h"
#include "bake/script/value.h"

namespace vanteris::bake {

struct Vector {
    double x = 0, y = 0, z = 0;

    Vector operator+(Vector other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    double Dot(Vector other) const { return x * other.x + y * other.y + z * other.z; }
    Vector Cross(Vector o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    // The lower limit on the length keeps a zero vector at zero instead of dividing by 0.
    Vector Unit() const { return *this * (1 / std::max(std::sqrt(Dot(*this)), 1e-9)); }
};

// Smoothly from 0 to 1 as x goes from one value to the other.
inline double Ease(double x, double from, double to) {
    // `from` and `to` must differ, but `from` may be the greater, which makes the result fall as x
    // grows.
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Colours spread evenly from 0 to 1.
class Ramp {
public:
    explicit Ramp(const Value& list) {
        for (const Value& item : list.List()) colours.push_back(ParseColour(item.Text()));
        if (colours.size() < 2) throw BakeError("a ramp needs two colours");
    }

    Rgba At(double position) const {
        // Staying below 1 keeps `index + 1` within the list: with 3 colours, position 1 gives
        // 1.9998, so index 1 and a mix of the last two.
        const double scaled = std::clamp(position, 0.0, 0.9999) * static_cast<double>(colours.size() - 1);
        const auto index = static_cast<std::size_t>(scaled);
        return Mix(colours[index], colours[index + 1], scaled - std::floor(scaled));
    }

private:
    std::vector<Rgba> colours;
};

}  // namespace vanteris::bake
