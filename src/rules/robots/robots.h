#pragma once

// The gods that the computer plays. A robot lists all that it could do, plays the cheapest thing, and starts
// again until its flux, its time or the difficulty level stops it.

#include <cstdint>

namespace vanteris {

struct Partie;

// Every robot that is awake plays, in every second turn.
void fnFinTour_Robots(Partie& partie);

// The milliseconds that one robot may take in one turn.
std::uint32_t RobotTimeBudget(const Partie& partie);

}  // namespace vanteris
