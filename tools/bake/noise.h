#pragma once

// Chance for pictures: the same arguments always give the same result.

#include <cstdint>

namespace vanteris::bake {

// Scrambles `value` into `seed`. Chain calls to scramble several values.
std::uint32_t Scramble(std::uint32_t seed, std::uint32_t value);
// Maps scrambled bits evenly to 0 up to, not including, 1.
double UnitInterval(std::uint32_t bits);

// Smooth noise within -1 to 1, with features about one unit wide. Sampled on a sphere, it wraps a planet
// without a seam; sampled on a circle, it loops.
double Noise(double x, double y, double z, int seed);
// Layers of `Noise`, each twice as fine and half as strong as the last; within -1 to 1, mostly within half.
double FractalNoise(double x, double y, double z, int seed, int octaves);

}  // namespace vanteris::bake
