#pragma once

// The walks over the world that the phases share. They go in list order, include whatever is destroyed or
// dead, and let the window breathe at every step.

#include "state/partie.h"

namespace vanteris {

template <class Record, class Visitor>
void ForEach(RecordList<Record>& list, Visitor visit) {
    for (Record& record : list) {
        IdleTick(Pump::Yes);
        visit(record);
    }
}

// `visit(Bulle&, Node&)` for every node of the world but the centres.
template <class Visitor>
void ForEachNode(Partie& partie, Visitor visit) {
    ForEach(partie.pLBulles, [&](Bulle& bulle) {
        ForEach(bulle.pLNodes, [&](Node& node) {
            if (node.cClasseNode != NodeCentre) visit(bulle, node);
        });
    });
}

// `visit(const Lieu&)` for every population of those nodes.
template <class Visitor>
void ForEachPop(Partie& partie, Visitor visit) {
    ForEachNode(partie, [&](Bulle& bulle, Node& node) {
        ForEach(node.pLPop, [&](Pop& pop) { visit(Lieu{&bulle, &node, &pop}); });
    });
}

// The same, without the dead populations and the destroyed nodes.
template <class Visitor>
void ForEachLivingPop(Partie& partie, Visitor visit) {
    ForEachPop(partie, [&](const Lieu& lieu) {
        if (!lieu.node->bDetruit && !lieu.pop->bMorte) visit(lieu);
    });
}

// The path of a population, carried down to one of its cities.
inline Lieu WithCity(const Lieu& people, Ville& ville) {
    return {people.bulle, people.node, people.pop, &ville};
}

// `visit(Site&, const Adresse&)` for the node and every place on it, parents first.
template <class Visitor>
void ForEachSite(int iIdBulle, Node& node, Visitor visit) {
    visit(node, Adresse{iIdBulle, node.iIdent});
    ForEach(node.pLPop, [&](Pop& pop) {
        visit(pop, Adresse{iIdBulle, node.iIdent, pop.iIdent});
        for (Ville& ville : pop.pLVilles)
            visit(ville, Adresse{iIdBulle, node.iIdent, pop.iIdent, ville.iIdent});
    });
}

// The same for a bubble and all its nodes, the centre included.
template <class Visitor>
void ForEachSite(Bulle& bulle, Visitor visit) {
    visit(bulle, Adresse{bulle.iIdent});
    ForEach(bulle.pLNodes, [&](Node& node) { ForEachSite(bulle.iIdent, node, visit); });
}

}  // namespace vanteris
