#pragma once

// The three grants repeat what their user has done this turn on every other place of the same kind.

#include "base/record_list.h"

namespace vanteris {

struct Action;
struct Dieu;
struct Partie;

enum class GrantScope { Bulle, Planetes, Multivers };

// Repetitions are deeds in their turn, so granting a free power over and over grows them exponentially.
constexpr int MaxRepetitions = 10000;

// The actions that a grant would make, numbered from 1 in the order of the places. `Multivers` ignores the
// bubble number.
RecordList<Action> ListRepetitions(GrantScope scope, const Dieu& user, const Partie& partie, int iIdBulle);

}  // namespace vanteris
