/*
 * Files actions in the lists of the gods and places they aim at. ifnPosteAction gets the target's
 * list from TargetActions, then stores a copy with ifnAjouteAction. Null passes through the lookup
 * helpers, so a missing god, bubble, node or population ends as a missing list. The orders file is
 * fed from one of two points: SaveOrder in a network game, ifnAjouteAction otherwise.
 */
#include "state/action.h"

#include <array>

#include "state/action_files.h"
#include "state/partie.h"
#include "state/reseau.h"

namespace vanteris {
namespace {

constexpr std::array<int Action::*, Action::NbParams> Params = {
    &Action::iParam1,  &Action::iParam2,  &Action::iParam3,  &Action::iParam4,  &Action::iParam5,
    &Action::iParam6,  &Action::iParam7,  &Action::iParam8,  &Action::iParam9,  &Action::iParam10,
    &Action::iParam11, &Action::iParam12, &Action::iParam13, &Action::iParam14, &Action::iParam15,
    &Action::iParam16, &Action::iParam17, &Action::iParam18};

Node* NodeInBubble(Partie& partie, const Action& action) {
    Bulle* bulle = ifnRechBulle_Nr(action.iIdBulleCible, partie.pLBulles);
    return bulle ? ifnRechNode_Nr(action.iIdNodeCible, bulle->pLNodes) : nullptr;
}

Node* NodeInNursery(Dieu* dieu, const Action& action) {
    return dieu ? ifnRechNode_Nr(action.iIdNodeCible, dieu->pLNursery) : nullptr;
}

// A negative population number, such as the default -1, gives null without any search.
Pop* PopOn(Node* node, const Action& action) {
    return node && action.iIdPopCible >= 0 ? ifnRechPop_Nr(action.iIdPopCible, node->pLPop) : nullptr;
}

RecordList<Action>* ActionsOf(auto* target) { return target ? &target->pLActions : nullptr; }

// A nursery's node is the target god's, its city the acting god's, and its population is never found.
RecordList<Action>* TargetActions(Dieu& dieu, Partie& partie, const Action& action) {
    switch (action.iTypeCible) {
        case CibleSoi:
        case CibleDieu:
        case CibleMonde: return ActionsOf(ifnRechDieu_Nr(action.iIdDieuCible, partie.pLDieux));
        case CibleBulle: return ActionsOf(ifnRechBulle_Nr(action.iIdBulleCible, partie.pLBulles));
        case CibleNode:
        case CibleAncre:
        case CibleNode11:
        case CibleNode12:
            if (action.iIdBulleCible != BulleNursery) return ActionsOf(NodeInBubble(partie, action));
            return ActionsOf(NodeInNursery(ifnRechDieu_Nr(action.iIdDieuCible, partie.pLDieux), action));
        case CiblePop: return ActionsOf(PopOn(NodeInBubble(partie, action), action));
        case CibleVille:
        case CibleHabitant:
        case CibleAdorateurs:
        case CiblePieux:
        case CibleFideles:
        case CibleInfideles:
        case CibleAthees:
        case CibleHeretiques: {
            // Here 0 and the default -1 both lead to the acting god's nursery, while the node
            // cases above take only BulleNursery for a nursery and look up other numbers as
            // bubbles.
            Node* node =
                action.iIdBulleCible > 0 ? NodeInBubble(partie, action) : NodeInNursery(&dieu, action);
            Pop* pop = PopOn(node, action);
            return pop ? ActionsOf(ifnRechVille_Nr(action.iIdVilleCible, pop->pLVilles)) : nullptr;
        }
        // CibleSansJournal ends here, as does an unknown kind sent by a peer.
        default: return nullptr;
    }
}

}  // namespace

// Numbers start at 1, so 18 reads index 17; 0 or 19 makes `at` throw std::out_of_range.
int& Action::Param(int number) { return this->*Params.at(number - 1); }
const int& Action::Param(int number) const { return this->*Params.at(number - 1); }

int ifnAjouteAction(RecordList<Action>& actions, Action action, Journal journal) {
    if (actions.empty()) action.iIdent = 1;
    // The count tells a new record from an overwritten one: if action 2 replaces the stored 2 in a
    // list of three, the count stays 3 and nothing is journaled.
    const int countBefore = actions.Count();
    // Taken back from the list because Add may have changed the number, and the journal and the
    // caller need the final one.
    action = actions.Add(action);
    if (journal == Journal::Oui && actions.Count() > countBefore) fnSauveActionAuto(action);
    return action.iIdent;
}

void fnCopieListeAction(const RecordList<Action>& source, RecordList<Action>& destination, Journal journal) {
    for (const Action& action : source) ifnAjouteAction(destination, action, journal);
}

Action* ifnRechAction_Demande(int iIdDemande, RecordList<Action>& actions) {
    CheckSearchKey("ifnRechAction_Demande", iIdDemande);
    // -1 is what an action without a request holds, so a search for it would match unrelated
    // answers.
    if (iIdDemande < 0) return nullptr;
    return actions.FindIf([=](const Action& action) {
        return action.cClasse == ActionReponse && action.iIdDemande == iIdDemande;
    });
}

int ifnPosteAction(Dieu& dieu, Partie& partie, const Action& action) {
    RecordList<Action>* actions = TargetActions(dieu, partie, action);
    // The host must hear of the action, filed or not. A creation screen has made its record by now.
    if (bPartieReseau) SaveOrder(action, true, partie);
    // In a network game SaveOrder has already dealt with the orders file, and Journal::Oui would
    // write the action a second time.
    return actions ? ifnAjouteAction(*actions, action, bPartieReseau ? Journal::Non : Journal::Oui) : -1;
}

}  // namespace vanteris
