/*
 * Creates bubbles and counts them and their nodes. A new bubble is stored first and then filled in
 * place, so its centre node and its openings to the gods go straight into the record held by the
 * game.
 */
#include "state/bulle.h"

#include "base/names.h"
#include "state/partie.h"

namespace vanteris {

Bulle& ifnCreeBulle(Partie& partie, int iIdDieu, int iDegenes, int number) {
    Bulle fresh;
    fresh.iIdent = number;
    Bulle& bulle = partie.pLBulles.Add(std::move(fresh));
    bulle.szNom = fnNomAleatoire(GenreNom::Bulle);
    bulle.iIdDieu = iIdDieu;
    bulle.iDegenes = iDegenes;
    bulle.iNrjImpos = 100;
    // Only gods already in the list are let in; one added later must be given access separately.
    for (const Dieu& dieu : partie.pLDieux) bulle.OuvreA(dieu.iIdent);

    Node& centre = bulle.pLNodes.Add({});
    centre.cClasseNode = NodeCentre;
    centre.iTaille = 2;
    centre.iIdDieu = iIdDieu;
    return bulle;
}

int ifnCompteNodesBulle(const Bulle& bulle, bool withCentre) {
    return bulle.pLNodes.CountIf(
        [=](const Node& node) { return withCentre || node.cClasseNode != NodeCentre; });
}

int ifnCompteNodesClasse2(const Bulle& bulle) {
    return bulle.pLNodes.CountIf([](const Node& node) { return node.cClasseNode == NodeSpecial; });
}

int ifnCompteNodesAutres(const Bulle& bulle) {
    // Works because the centre is not of the special class: a centre, two special nodes and five
    // others give 7 - 2 = 5.
    return ifnCompteNodesBulle(bulle, false) - ifnCompteNodesClasse2(bulle);
}

int ifnCompteBulles(const RecordList<Bulle>& bulles) {
    return bulles.CountIf([](const Bulle& bulle) { return !bulle.bDetruite; });
}

int ifnCompteBullesDieu(int iIdDieu, const RecordList<Bulle>& bulles) {
    return bulles.CountIf([=](const Bulle& bulle) { return !bulle.bDetruite && bulle.iIdDieu == iIdDieu; });
}

}  // namespace vanteris
