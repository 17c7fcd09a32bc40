#pragma once

// How the end of turn tells the gods what happened.

#include <string_view>

#include "state/dieu.h"

namespace vanteris {

// Writes a message about a place, and perhaps a second one, to the god.
void Tell(Partie& partie, int iIdDieu, std::string_view message, const Adresse& place = {},
          const Adresse& other = {});

// Has the god's player open the messages book after the turn. False, and nothing done, for a god that sleeps
// or has just come back, which is news enough.
bool Alert(Dieu& dieu, CodeFinTour code);

// What a population can come to ask for.
struct Plea {
    std::string_view message;
    int number = 0;
};

constexpr Plea PleaEpidemic = {"DP000101", 1};
constexpr Plea PleaRoom = {"DP000501", 5};
constexpr Plea PleaNeighbours = {"DP000701", 7};
constexpr Plea PleaHeretics = {"DP000801", 8};
constexpr Plea PleaAtheists = {"DP000901", 9};
constexpr Plea PleaSchismatics = {"DP001001", 10};
constexpr Plea PleaMana = {"IN000601", 60};

// Adds the request to the population's own, however often it is there already.
void Plead(Pop& pop, const Plea& plea);

}  // namespace vanteris
