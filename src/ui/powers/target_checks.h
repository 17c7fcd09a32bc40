#pragma once

// How step machines ask for a target. Called once a frame, a check judges the selection, sets the hint, and
// reads the Ankh's OK and cancel. An OK on a valid target is consumed; any other answer is left as it is.

#include "base/id_set.h"
#include "state/lieu.h"

namespace vanteris {

// Kinds of a power's `pLIdCibles` that narrow a `TypeCible` by owner. Sphere and flat only change the hint.
enum CibleRestreinte : int {
    CibleBullePropre = 19,
    CibleBulleEtrangere = 20,
    CibleNodePropre = 21,
    CibleNodeEtranger = 22,
    CibleSpherePropre = 23,
    CibleSphereEtrangere = 24,
    CiblePlanPropre = 25,
    CiblePlanEtranger = 26,
    CiblePopPropre = 27,
    CiblePopEtrangere = 28,
};

// A confirmation copies the selection down to its own level, and leaves the deeper ones.
inline Adresse CibleConfirmee;
inline int iCibleHabitant = -1;
// No screen offers this choice, so the removal of a permanent power waits until it is cancelled.
inline int iPouvPermChoisi = -1;

enum class Verdict { Confirmed, Waiting, Cancelled };

Verdict ifnCibleBulle(const Ident& kinds);
Verdict ifnCibleNode(const Ident& kinds);
Verdict ifnCiblePop(const Ident& kinds);
Verdict ifnCibleVille();
Verdict ifnCibleHabitant();
// Nothing to designate.
Verdict ifnCibleConfirme();
Verdict ifnCiblePouvPerm();

}  // namespace vanteris
