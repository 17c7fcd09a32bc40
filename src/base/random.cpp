#include "base/random.h"

namespace vanteris {
namespace {

std::uint32_t state = 1;

}  // namespace

int Rand() {
    state = state * 214013 + 2531011;
    return static_cast<int>(state >> 16) & RandMax;
}

void SeedRand(std::uint32_t seed) { state = seed; }

std::uint32_t RandState() { return state; }

}  // namespace vanteris
