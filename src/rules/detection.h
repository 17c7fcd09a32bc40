#pragma once

#include "state/pouv_perm.h"

namespace vanteris {

struct Dieu;

// Whether the god can see that power among the records of the list from position `first` on: it cast one
// itself, or it has the rank of the last one and knows a power that detects it.
bool ifnDetectePouvPerm(int iIdPouv, const Dieu& dieu, const RecordList<PouvPerm>& list, int first = 1);

}  // namespace vanteris
