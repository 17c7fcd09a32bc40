/*
 * Translates between records, the numbers that address them and the places those numbers lead to.
 * `TrouveLieu` goes down from bubble or nursery to city, and the `Lieu` it returns can then update
 * the sums along that path.
 */
#include "state/lieu.h"

#include "base/saturate.h"
#include "state/partie.h"

namespace vanteris {

// The levels below the node stay at -1, so this address never equals that of a city with a real
// number.
Adresse AdresseDe(const Node& node) { return {node.iIdBulle, node.iIdent}; }
Adresse AdresseDe(const Pop& pop) { return {pop.iIdBulle, pop.iIdNode, pop.iIdent}; }
Adresse AdresseDe(const Ville& ville) { return {ville.iIdBulle, ville.iIdNode, ville.iIdPop, ville.iIdent}; }

Adresse AdresseCible(const Action& action) {
    return {action.iIdBulleCible, action.iIdNodeCible, action.iIdPopCible, action.iIdVilleCible};
}

void ViseAdresse(Action& action, const Adresse& adresse) {
    action.iIdBulleCible = adresse.iIdBulle;
    action.iIdNodeCible = adresse.iIdNode;
    action.iIdPopCible = adresse.iIdPop;
    action.iIdVilleCible = adresse.iIdVille;
}

void Lieu::AjouteAuxSommes(std::int64_t popu, std::int64_t degenes) const {
    for (Site* site : std::array<Site*, 4>{bulle, node, pop, ville}) {
        // A nursery path has no bubble, and a path may end early.
        if (!site) continue;
        AddTo(site->iPopu, popu);
        AddTo(site->iDegenes, degenes);
    }
}

Lieu TrouveLieu(Partie& partie, const Adresse& adresse, Dieu* dieuNursery) {
    Lieu lieu;
    if (adresse.iIdBulle > 0) {
        lieu.bulle = partie.pLBulles.Find(adresse.iIdBulle);
        // Without a bubble the node stays null, and so does everything below it.
        if (lieu.bulle) lieu.node = lieu.bulle->pLNodes.Find(adresse.iIdNode);
    } else if (dieuNursery) {
        lieu.node = dieuNursery->pLNursery.Find(adresse.iIdNode);
    }
    if (lieu.node) lieu.pop = lieu.node->pLPop.Find(adresse.iIdPop);
    if (lieu.pop) lieu.ville = lieu.pop->pLVilles.Find(adresse.iIdVille);
    return lieu;
}

}  // namespace vanteris
