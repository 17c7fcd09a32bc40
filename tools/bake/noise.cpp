/*
 * Makes gradient noise from hashed lattice points, with no tables or stored state. Noise blends
 * the tilted planes of the eight corners around a point, and FractalNoise adds up layers of it,
 * each with a seed of its own.
 */
#include "bake/noise.h"

#include <algorithm>
#include <cmath>

#include "base/saturate.h"

namespace vanteris::bake {
namespace {

// Runs from 0 to 1 with first and second derivatives of zero at both ends, so no crease shows
// where cells meet.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// The height at (x, y, z) of a plane through the origin whose tilt is drawn from `bits`.
double Slope(std::uint32_t bits, double x, double y, double z) {
    // Maps a byte to -1 up to 1: 0 gives -1 and 255 gives 1.
    const auto tilt = [bits](int shift) { return (bits >> shift & 255) / 127.5 - 1; };
    return tilt(0) * x + tilt(8) * y + tilt(16) * z;
}

}  // namespace

std::uint32_t Scramble(std::uint32_t seed, std::uint32_t value) {
    // The shifted seed makes the order of the arguments count.
    std::uint32_t bits = (seed ^ value) + 0x9E3779B9 + (seed << 6);
    bits = (bits ^ bits >> 16) * 0x85EBCA6B;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35;
    return bits ^ bits >> 16;
}

double UnitInterval(std::uint32_t bits) { return std::ldexp(bits, -32); }

double Noise(double x, double y, double z, int seed) {
    const int cellX = Saturate(std::floor(x));
    const int cellY = Saturate(std::floor(y));
    const int cellZ = Saturate(std::floor(z));
    x -= cellX;
    y -= cellY;
    z -= cellZ;
    const std::uint32_t start = Scramble(0, seed);
    // A corner's tilt depends only on the seed and its lattice position, so neighbouring cells
    // agree on shared corners. The unsigned offsets let the last cell wrap round instead of
    // overflowing.
    const auto edge = [&](unsigned j, unsigned k) {
        const std::uint32_t row = Scramble(Scramble(start, cellZ + k), cellY + j);
        return std::lerp(Slope(Scramble(row, cellX), x, y - j, z - k),
                         Slope(Scramble(row, cellX + 1U), x - 1, y - j, z - k), Fade(x));
    };
    const auto face = [&](unsigned k) { return std::lerp(edge(0, k), edge(1, k), Fade(y)); };
    return std::clamp(1.5 * std::lerp(face(0), face(1), Fade(z)), -1.0, 1.0);
}

double FractalNoise(double x, double y, double z, int seed, int octaves) {
    double sum = 0;
    double weights = 0;
    double scale = 1;
    // At least one octave runs, which keeps the weights from being zero. Three octaves weigh 1 +
    // 0.5 + 0.25, so their sum is divided by 1.75.
    for (int octave = 0; octave < std::max(octaves, 1); ++octave, scale *= 2) {
        sum += Noise(x * scale, y * scale, z * scale, static_cast<int>(Scramble(seed, octave))) / scale;
        weights += 1 / scale;
    }
    return sum / weights;
}

}  // namespace vanteris::bake
