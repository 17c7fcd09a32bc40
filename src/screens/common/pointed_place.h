#pragma once

// The place that a view points at, or that the place of worship and the requests show. It may differ from
// the selection.

#include "base/handle.h"
#include "state/lieu.h"

namespace vanteris {

inline int iLieuBulle = -1, iLieuNode = -1, iLieuPop = -1, iLieuVille = -1;

inline Handle<Bulle> pLieuBulle;
inline Handle<Node> pLieuNode;
inline Handle<Pop> pLieuPop;
inline Handle<Ville> pLieuVille;

}  // namespace vanteris
