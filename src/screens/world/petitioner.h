#pragma once

// Whoever brings a request, and what the requests screen tells of them.

#include "rules/requests.h"
#include "state/foi.h"

namespace vanteris {

struct Dieu;
struct Partie;

// The requests screen is going back to the place of worship, which reopens on `pLieuPop`.
inline bool bRepriseCulte = false;

struct Mood {
    Foi foi;
    int loyalty = 0;  // 0 to 100, like the two below

    int Satisfaction() const;
    int Share(int level) const;
};

// The place needs a population, and may have a city. `element` is what was pointed at on the place of
// worship, if the request comes from there: a position stands for a sixth of the cities, a figure for one
// believer. The god gets a faith record wherever it had none.
Mood MoodOf(TypeDemande type, const Lieu& lieu, int element, int iIdDieu);

// The powers that would fulfil a request.
struct Remedies {
    Ident known;
    Ident unlearned;
};
Remedies RemediesFor(std::string_view requestId, const Dieu& dieu, const Partie& partie);

}  // namespace vanteris
