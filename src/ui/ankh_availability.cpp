/*
 * Decides whether the player's god can use an item of the ring now. `AnkhItemAvailable` checks
 * each conditional item against the shared selection, the god's powers or its means. The helper
 * tests take the god by reference, so the switch rules out a missing god first; the holy places do
 * that check themselves.
 */
#include "ui/ankh_availability.h"

#include <algorithm>

#include "base/files.h"
#include "base/settings.h"
#include "rules/creatable_races.h"
#include "rules/messages/message_files.h"
#include "rules/powers/costs.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/selection.h"
#include "ui/ankh.h"

namespace vanteris {
namespace {

constexpr int MostLevels = 6;
constexpr int CheapestNode = aiPrixNode[1][0];

// Creating costs double in another god's bubble, and takes a power.
bool CanPayForCreation(const Dieu& god, int cost) {
    if (!pMemBulle) return false;
    // At a cost of 300, the god needs 300 in its own bubble, but 600 and the power in another's.
    // The 64-bit product keeps a large cost from overflowing when doubled.
    if (pMemBulle->iIdDieu == god.iIdent) return god.iFluxDivin >= cost;
    return ifnDieuConnaitPouv(god, PouvCreationEtrangere) && god.iFluxDivin >= std::int64_t{2} * cost;
}

bool CanCreateSpecialNode(const Dieu& god) {
    if (!ifnDieuConnaitPouv(god, PouvCreationNodeSpecial)) return false;
    // The cost is asked for this action, so its power is set first. That changes the shared
    // `ActionCourante`; `WorldItems` avoids doing so while a power is in use by returning before
    // it tests any item.
    ActionCourante.iIdPouvoir = PouvCreationNodeSpecial;
    return CanPayForCreation(god, ifnPouvCout(PouvCreationNodeSpecial, god, PartieEnCours, ActionCourante));
}

bool CanBuyPowers() {
    for (int category = 0; category < NbCategoriesPouvoir; ++category) {
        if (!ifnListePouvAchetablesCategorie(category).empty()) return true;
    }
    return false;
}

bool CanViewPlan(const Dieu& god) {
    const auto isLevel = [](const Node& node) { return node.cClasseNode == NodeSpecial && !node.bDetruit; };
    return ifnDieuConnaitPouv(god, PouvVuePlan) && pMemBulle && pMemBulle->pLNodes.FindIf(isLevel);
}

bool HasCultPlaces(const Dieu& god) {
    ListeTri places;
    return pMemBulle && ifnTriPopsDieu(god.iIdent, pMemBulle->iIdent, -1, PartieEnCours.pLBulles, places) > 0;
}

bool CanGiveOrdersPop(const Dieu& god) {
    // Offered only with debugging on. The selected number must also be found in the current node's
    // own list, besides the population belonging to the god.
    return cDebug > 0 && cInter == InterNode && pMemNode && pMemPop && iSelPop > 0 &&
           pMemPop->iIdDieu == god.iIdent && pMemNode->pLPop.Find(iSelPop);
}

bool CanMeetGod(const Dieu& god) {
    const bool meetsAny = ifnDieuConnaitPouv(god, PouvRencontre);
    return std::ranges::any_of(PartieEnCours.pLDieux, [&](const Dieu& other) {
        return (meetsAny || god.pLIdDieuxConnus.Contains(other.iIdent)) && ifnAdversaireActif(other);
    });
}

const Bulle* SelectedForeignBubble(const Dieu& god) {
    // Null stands both for no bubble and for the god's own, so callers treat the two alike.
    const Bulle* bubble = PartieEnCours.pLBulles.Find(iSelBulle);
    return bubble && bubble->iIdDieu != god.iIdent ? bubble : nullptr;
}

}  // namespace

bool Ankh::IsSelectionShielded() {
    const Bulle* bubble = pMemDieu ? SelectedForeignBubble(*pMemDieu) : nullptr;
    if (!bubble || ifnDieuConnaitPouv(*pMemDieu, PouvRevelation)) return false;
    const Site* place = bubble;
    // A selected node is judged by its own shield alone, and a number that is not in the bubble
    // counts as unshielded.
    if (iSelNode != -1) place = bubble->pLNodes.Find(iSelNode);
    return place && ifnRechPouvPerm_Nr(PouvBouclier, place->pLPouvPerm);
}

bool Ankh::CanActOnSelection() {
    // Other screens pass even without a god, which is why this comes before the check of
    // `pMemDieu`.
    if (cInter != InterBulleSphere && cInter != InterNode && cInter != InterBullePlan) return true;
    if (!pMemDieu) return false;
    const bool admitted = !SelectedForeignBubble(*pMemDieu) || ifnDieuConnaitPouv(*pMemDieu, PouvPassif69);
    return admitted && !IsSelectionShielded();
}

bool Ankh::HasObjects() { return pMemDieu && pMemDieu->pLObj.Count() > 0; }

bool AnkhItemAvailable(int item, int levels) {
    const Dieu* god = pMemDieu;
    switch (item) {
        case AnkhHolyPlaces: return Ankh::CanActOnSelection();
        case AnkhCreateNode: return god && CanPayForCreation(*god, CheapestNode);
        case AnkhWorship: return god && HasCultPlaces(*god);
        case AnkhCreateSpecialNode: return god && CanCreateSpecialNode(*god) && levels < MostLevels;
        case AnkhCreateRace: return god && pMemNode && !ifnListeRacesCreables(*god, *pMemNode).empty();
        case AnkhOrders: return god && CanGiveOrdersPop(*god);
        case AnkhPlanView: return god && CanViewPlan(*god);
        case AnkhMessages: return god && FileGetDataLen(MessageFileName(god->iIdent)) > 0;
        case AnkhPowerShop: return god && CanBuyPowers();
        case AnkhMeetGod: return god && CanMeetGod(*god);
        default: return true;
    }
}

}  // namespace vanteris
