/*
 * Adds values from the bottom up: a city feeds its people, a people its node and a node its
 * bubble. Each of them adds the upkeep on its own list of powers, so a power counts once in every
 * total above it.
 */
#include "rules/powers/upkeep_values.h"

#include "base/saturate.h"

namespace vanteris {
namespace {

int BareValue(const Node& node) {
    constexpr int SpecialNodeValue = 100;
    if (node.cClasseNode == NodeSpecial) return SpecialNodeValue;
    const bool planet = node.cClasseNode == NodePlanete || node.cClasseNode == NodePlaneteSeconde;
    // The check must come before the lookup, because level and size index the price table
    // directly. A planet that fails it is worth 0.
    return planet && EstNodeValide(node.iTaille, node.iNiveauNode)
               ? aiPrixNode[node.iNiveauNode][node.iTaille]
               : 0;
}

}  // namespace

int ifnDegenesPouvPerm(const RecordList<PouvPerm>& list) {
    int value = 0;
    for (const PouvPerm& pouvPerm : list) AddTo(value, pouvPerm.iCoutMaintient);
    return value;
}

int ifnDegenesVille(const Pop& pop, const Ville& ville) {
    return SatAdd(ifnValeurHabitants(pop, ville.iPopu), ifnDegenesPouvPerm(ville.pLPouvPerm));
}

// Two cities worth 40 and 15, under a people whose own powers cost 5, give 60.
int ifnDegenesPop(const Pop& pop) {
    int value = ifnDegenesPouvPerm(pop.pLPouvPerm);
    for (const Ville& ville : pop.pLVilles) AddTo(value, ifnDegenesVille(pop, ville));
    return value;
}

int ifnDegenesNode(const Node& node) {
    int value = SatAdd(BareValue(node), ifnDegenesPouvPerm(node.pLPouvPerm));
    for (const Pop& pop : node.pLPop) AddTo(value, ifnDegenesPop(pop));
    return value;
}

int ifnDegenesBulle(const Bulle& bulle) {
    int value = ifnDegenesPouvPerm(bulle.pLPouvPerm);
    for (const Node& node : bulle.pLNodes) AddTo(value, ifnDegenesNode(node));
    return value;
}

}  // namespace vanteris
