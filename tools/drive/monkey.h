#pragma once

#include <random>

namespace vanteris::drive {

// One gesture of a player who understands nothing: mostly a click on a live widget, and never one that quits.
void MakeRandomInput(std::mt19937& random);

}  // namespace vanteris::drive
