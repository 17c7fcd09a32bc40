#pragma once

// The place that a view points at, or that the place of worship and the requests show. It may differ from
// the selection.

#include "base/handle.h"
#include "state/lieu.h"

namespace vanteris {

// As a city number, here or in `iSelVille`: the god's anchor.
constexpr int VilleAncre = -2;

inline int iLieuBulle = -1, iLieuNode = -1, iLieuPop = -1, iLieuVille = -1;

inline Handle<Bulle> pLieuBulle;
inline Handle<Node> pLieuNode;
inline Handle<Pop> pLieuPop;
inline Handle<Ville> pLieuVille;

}  // namespace vanteris
