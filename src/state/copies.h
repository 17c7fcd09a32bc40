#pragma once

// Deep copies of places. Every copied place takes the next free number of its list, a new random name and the
// numbers of its new parents. Only nodes keep their sets of gods. No running sum above the copy is changed.
// A source may be its own destination.

#include "state/bulle.h"

namespace vanteris {

Bulle& ifnCopieBulle(const Bulle& source, RecordList<Bulle>& destination);
void fnCopieListeBulle(const RecordList<Bulle>& source, RecordList<Bulle>& destination);

// The copy stays in the source's bubble.
Node& ifnCopieNode(const Node& source, RecordList<Node>& destination);
void fnCopieListeNode(const RecordList<Node>& source, int iIdBulle, RecordList<Node>& destination);

void fnCopiePop(const RecordList<Pop>& source, Node& destination);
void fnCopieVille(const RecordList<Ville>& source, Pop& destination);

// Copies the nodes and permanent powers of one bubble of `PartieEnCours` into another, then deletes the
// first.
void fnFusionneBulles(int iIdSource, int iIdTarget);

}  // namespace vanteris
