#include "base/random.h"

namespace vanteris {
namespace {

constexpr std::uint32_t Multiplier = 214013;
constexpr std::uint32_t Increment = 2531011;

std::uint32_t state = 1;

}  // namespace

int Rand() {
    state = state * Multiplier + Increment;
    return static_cast<int>(state >> 16) & RandMax;
}

// Two steps in a row are again one multiplication and one addition.
void SkipRand(std::uint32_t draws) {
    for (std::uint32_t multiplier = Multiplier, increment = Increment; draws > 0; draws /= 2) {
        if (draws % 2 == 1) state = state * multiplier + increment;
        increment *= multiplier + 1;
        multiplier *= multiplier;
    }
}

void SeedRand(std::uint32_t seed) { state = seed; }

std::uint32_t RandState() { return state; }

}  // namespace vanteris
