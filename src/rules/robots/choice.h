#pragma once

#include <span>

#include "rules/robots/candidates.h"

namespace vanteris {

// The head of a robot's ranking.
struct Choice {
    const Candidate* best = nullptr;  // answers do nothing, so they are passed over
    const Candidate* next = nullptr;  // the one after it, answer or not
};

// Draws and ranks exactly as `fnRobotNoteCandidats` does, without sorting what cannot come first.
Choice ChooseCandidate(const Dieu& dieu, Partie& partie, std::span<const Candidate> candidates);

}  // namespace vanteris
