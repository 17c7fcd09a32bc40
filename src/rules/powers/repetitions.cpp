/*
 * Works out what a grant would repeat, without changing the game it reads. ListRepetitions lists
 * the places in scope, gathers the user's repeatable actions filed on them, then crosses the two
 * lists, copying an action for each suitable place other than its own target. Both lists point
 * into the records of `partie`, so those must stay put until the function returns.
 */
#include "rules/powers/repetitions.h"

#include <vector>

#include "state/partie.h"

namespace vanteris {
namespace {

struct Place {
    const Site* site;
    TypeCible kind;
    Adresse adresse;  // -1 below the place's own level
};

void AddNode(std::vector<Place>& places, int iIdBulle, const Node& node) {
    places.push_back({&node, CibleNode, {iIdBulle, node.iIdent}});
    for (const Pop& pop : node.pLPop) {
        places.push_back({&pop, CiblePop, {iIdBulle, node.iIdent, pop.iIdent}});
        for (const Ville& ville : pop.pLVilles)
            places.push_back({&ville, CibleVille, {iIdBulle, node.iIdent, pop.iIdent, ville.iIdent}});
    }
}

// Bubbles are places themselves only under Multivers; the other scopes list just the nodes,
// peoples and cities of the one bubble. Planetes takes nodes of class NodePlanete, the others any
// node but a centre.
std::vector<Place> PlacesInScope(GrantScope scope, const Partie& partie, int iIdBulle) {
    std::vector<Place> places;
    for (const Bulle& bulle : partie.pLBulles) {
        if (scope == GrantScope::Multivers) {
            places.push_back({&bulle, CibleBulle, {bulle.iIdent}});
        } else if (bulle.iIdent != iIdBulle) {
            continue;
        }
        for (const Node& node : bulle.pLNodes) {
            const bool inScope = scope == GrantScope::Planetes ? node.cClasseNode == NodePlanete
                                                               : node.cClasseNode != NodeCentre;
            if (inScope) AddNode(places, bulle.iIdent, node);
        }
    }
    return places;
}

// A grant must never find itself among the deeds, or it would be priced and applied for ever.
bool IsRepeatable(const Action& deed, TypeCible filedOn) {
    // Bubbles are listed only under Multivers, so the narrower scopes never collect a bubble
    // grant.
    if (deed.bDuplicable != 1 || deed.iIdPouvoir == PouvExauceMultivers) return false;
    const bool grantsBulle = deed.iIdPouvoir == PouvExauceBulle || deed.iIdPouvoir == PouvExauceBulleClasse0;
    return !grantsBulle || filedOn == CibleBulle;
}

bool Suits(const Action& deed, TypeCible kind) {
    return deed.iTypeCible == kind || (deed.iTypeCible == CibleHabitant && kind == CibleVille);
}

// The deed's target, moved to the place down to that place's level. A copied bubble holds deeds that still
// name its source; a grant within one bubble leaves that number alone.
Adresse Retargeted(const Action& deed, const Place& place, GrantScope scope) {
    Adresse adresse = AdresseCible(deed);
    if (scope == GrantScope::Multivers) adresse.iIdBulle = place.adresse.iIdBulle;
    // Relies on the kinds rising from node to people to city. Under Multivers, an action on bubble
    // 2, node 3 that is moved to bubble 5, node 8 becomes 5, 8 and keeps its own people and city
    // numbers.
    if (place.kind >= CibleNode) adresse.iIdNode = place.adresse.iIdNode;
    if (place.kind >= CiblePop) adresse.iIdPop = place.adresse.iIdPop;
    if (place.kind >= CibleVille) adresse.iIdVille = place.adresse.iIdVille;
    return adresse;
}

}  // namespace

RecordList<Action> ListRepetitions(GrantScope scope, const Dieu& user, const Partie& partie, int iIdBulle) {
    const std::vector<Place> places = PlacesInScope(scope, partie, iIdBulle);
    // Gathered in a pass of its own, so that an action also reaches the places listed before the
    // one it is filed on.
    std::vector<const Action*> deeds;
    for (const Place& place : places) {
        IdleTick(Pump::Yes);
        for (const Action& deed : place.site->pLActions) {
            if (deed.iIdDieu == user.iIdent && IsRepeatable(deed, place.kind)) deeds.push_back(&deed);
        }
    }

    RecordList<Action> repetitions;
    for (const Place& place : places) {
        IdleTick(Pump::Yes);
        for (const Action* deed : deeds) {
            if (!Suits(*deed, place.kind)) continue;
            const Adresse target = Retargeted(*deed, place, scope);
            // This is the place the action already aimed at, where it must not be repeated.
            if (target == AdresseCible(*deed)) continue;
            Action& repetition = repetitions.Append(*deed);
            repetition.iIdent = repetitions.Count();
            ViseAdresse(repetition, target);
            if (repetitions.Count() == MaxRepetitions) return repetitions;
        }
    }
    return repetitions;
}

}  // namespace vanteris
