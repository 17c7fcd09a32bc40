/*
 * Copies bubbles, nodes, populations and cities in two steps. AppendCopy stores a plain copy under
 * a new number, then the Renew functions walk down from it, giving new names, numbers and parent
 * links. A parent must have its final number before its children are renewed, because they read it
 * from there.
 */
#include "state/copies.h"

#include "base/names.h"
#include "state/partie.h"

namespace vanteris {
namespace {

// Each `Renew` turns a plain copy, already numbered, into a place of its own. Parents draw their names before
// their children.

void RenewSite(Site& site, GenreNom kind) {
    site.szNom = fnNomAleatoire(kind);
    // The list is moved out and added back to an empty one, so its records go through the usual
    // numbering. For the actions below, a first action numbered 4 becomes 1, and the default
    // Journal::Non keeps the copies out of the orders file.
    fnCopieListePouvPerm(std::exchange(site.pLPouvPerm, {}), site.pLPouvPerm);
    fnCopieListeAction(std::exchange(site.pLActions, {}), site.pLActions);
    if (kind == GenreNom::Node) return;
    site.pLIdDieuxAgissant.Clear();
    site.pLIdDieuxAutorises.Clear();
    site.pLIdDieuxVoyants.Clear();
}

void RenewCommunity(Communaute& community, GenreNom kind, int iIdBulle, int iIdNode) {
    RenewSite(community, kind);
    community.iIdBulle = iIdBulle;
    community.iIdNode = iIdNode;
    fnCopieListeDemande(std::exchange(community.pLDemandes, {}), community.pLDemandes);
}

// Declared ahead because the recursion is mutual: Renew calls this for the level below, and this
// calls Renew for each child.
template <class Child, class Parent>
void RenewChildren(RecordList<Child>& children, const Parent& parent);

void Renew(Ville& ville, const Pop& pop) {
    RenewCommunity(ville, GenreNom::Ville, pop.iIdBulle, pop.iIdNode);
    ville.iIdPop = pop.iIdent;
}

void Renew(Pop& pop, const Node& node) {
    RenewCommunity(pop, GenreNom::Pop, node.iIdBulle, node.iIdent);
    // The enemies of the source are not passed on to the copy.
    pop.pLIdEnnemis.Clear();
    RenewChildren(pop.pLVilles, pop);
}

void Renew(Node& node, int iIdBulle) {
    RenewSite(node, GenreNom::Node);
    node.iIdBulle = iIdBulle;
    RenewChildren(node.pLPop, node);
}

template <class Child, class Parent>
void RenewChildren(RecordList<Child>& children, const Parent& parent) {
    int number = 0;
    for (Child& child : children) {
        // Children are renumbered without gaps, so 2, 5, 9 become 1, 2, 3. This comes before
        // Renew, which hands the number on to the grandchildren.
        child.iIdent = ++number;
        Renew(child, parent);
    }
}

template <class T>
T& AppendCopy(T copy, RecordList<T>& destination) {
    // -1 makes Add take the next free number; the source's own number could overwrite a record of
    // the destination.
    copy.iIdent = -1;
    return destination.Add(std::move(copy));
}

template <class Child, class Parent>
void CopyChildren(const RecordList<Child>& source, RecordList<Child>& destination, const Parent& parent) {
    source.ForEachPresent([&](const Child& child) { Renew(AppendCopy(child, destination), parent); });
}

}  // namespace

Bulle& ifnCopieBulle(const Bulle& source, RecordList<Bulle>& destination) {
    Bulle& copy = AppendCopy(source, destination);
    // A copied bubble gets a name as short as a god's.
    RenewSite(copy, GenreNom::Dieu);
    // The parent passed is a bare number, which selects the Renew for nodes; AppendCopy has
    // already set it.
    RenewChildren(copy.pLNodes, copy.iIdent);
    return copy;
}

void fnCopieListeBulle(const RecordList<Bulle>& source, RecordList<Bulle>& destination) {
    source.ForEachPresent([&](const Bulle& bulle) { ifnCopieBulle(bulle, destination); });
}

Node& ifnCopieNode(const Node& source, RecordList<Node>& destination) {
    Node& copy = AppendCopy(source, destination);
    Renew(copy, source.iIdBulle);
    return copy;
}

void fnCopieListeNode(const RecordList<Node>& source, int iIdBulle, RecordList<Node>& destination) {
    CopyChildren(source, destination, iIdBulle);
}

void fnCopiePop(const RecordList<Pop>& source, Node& destination) {
    CopyChildren(source, destination.pLPop, destination);
}

void fnCopieVille(const RecordList<Ville>& source, Pop& destination) {
    CopyChildren(source, destination.pLVilles, destination);
}

void fnFusionneBulles(int iIdSource, int iIdTarget) {
    RecordList<Bulle>& bulles = PartieEnCours.pLBulles;
    const Bulle* source = ifnRechBulle_Nr(iIdSource, bulles);
    Bulle* target = ifnRechBulle_Nr(iIdTarget, bulles);
    // Merging a bubble with itself must stop here, or it would be copied into itself and then
    // deleted.
    if (!source || !target || source == target) return;
    fnCopieListeNode(source->pLNodes, iIdTarget, target->pLNodes);
    fnCopieListePouvPerm(source->pLPouvPerm, target->pLPouvPerm);
    // Last, because the source is read until this point. Its own actions, name and sets of gods
    // are not carried over to the target.
    fnSupprimeBulle(bulles, iIdSource, PartieEnCours);
}

}  // namespace vanteris
