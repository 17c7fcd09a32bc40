#pragma once

// The game's one generator. A seed replays a game only while every caller draws in the same order, so never
// put two draws in one expression.

#include <cstdint>

namespace vanteris {

constexpr int RandMax = 0x7FFF;

// 0 to `RandMax`.
int Rand();
// As many draws, in next to no time.
void SkipRand(std::uint32_t draws);
void SeedRand(std::uint32_t seed);
// The seed that continues the sequence from here.
std::uint32_t RandState();

}  // namespace vanteris
