/*
 * Builds a whole game in memory, top down: the rule tables, two gods, a tunnel, then the bubbles.
 * Bubbles, nodes, populations and cities all get their common fields from AddSite, which returns
 * the new record so that the caller can fill in what is particular to its level and nest the next
 * one inside.
 */
#include "support/full_world.h"

#include "base/text.h"

namespace vanteris::test {
namespace {

Action SomeAction() {
    return {
        .cClasse = ActionPouvoir, .iIdPouvoir = 24, .dParam2 = 0.5, .iParam18 = 18, .szNomDieu = "Ysoline"};
}

DefRace SomeRace() {
    DefRace race;
    race.iIdent = 3;
    race.iPopuDepart = 1000;
    race.aiCarac[CaracTaille] = 5;
    // Each list holds a number of its own, so two lists swapped on the way through a file would
    // compare unequal.
    race.pLIdTerrainFavorable = {1};
    race.pLIdTerrainAdverse = {2};
    race.pLIdTerrainInterdit = {3};
    race.pLIdImmunites = {4};
    race.pLIdSensibilitesFav = {5};
    race.pLIdSensibilitesAdv = {6};
    race.pLIdPouvoirsInnes = {7};
    race.pLIdPouvoirsAcquis = {8};
    return race;
}

template <class T>
T& AddSite(RecordList<T>& list) {
    T& site = list.Add({});
    site.iIdDieu = 1;
    site.szNom = Format("Site %d", site.iIdent);
    site.pLPouvPerm.Add({.iIdPouv = PouvBouclier, .iProtection = 100});
    site.pLActions.Add(SomeAction());
    site.pLIdDieuxAgissant = {1};
    // The ids stand out of order, so code that sorts them shows up in a comparison.
    site.pLIdDieuxAutorises = {2, 1};
    site.pLIdDieuxVoyants = {2};
    // Decided at compile time, because the other site types need not have these two lists.
    if constexpr (std::derived_from<T, Communaute>) {
        site.pLFoi.Append({.iIdDieu = 1, .pieux = 1000});
        site.pLDemandes.Add({.iIdDieu = 1, .aczIdMess = "DP000101"});
    }
    return site;
}

void AddNode(RecordList<Node>& nodes, int breadth) {
    Node& node = AddSite(nodes);
    node.pLCarte.Add({.iTypeCarte = CarteGeneree, .uiTerrain = {0, 24}});
    // The length of the list ends the loop, so a breadth of 0 leaves the node without populations.
    while (node.pLPop.Count() < breadth) {
        Pop& pop = AddSite(node.pLPop);
        pop.race = SomeRace();
        pop.pLCredo.Append({27, 1});
        pop.pLIdEnnemis = {2};
        while (pop.pLVilles.Count() < breadth) AddSite(pop.pLVilles).dAzim = 1.25;
    }
}

void AddBubble(RecordList<Bulle>& bulles, int breadth) {
    Bulle& bulle = AddSite(bulles);
    while (bulle.pLNodes.Count() < breadth) AddNode(bulle.pLNodes, breadth);
}

void AddTables(Partie& partie) {
    Pouvoir pouvoir;
    // The highest power number must cover the only power in the table, so both are set together.
    pouvoir.iIdent = partie.iMaxPouv = PouvSauvegarde;
    pouvoir.iCoutUsage = 40;
    pouvoir.pLIdEcr1 = {TousLesEcrans};
    pouvoir.pLIdEcr2 = {6};
    pouvoir.pLIdCibles = {CibleSoi};
    pouvoir.pLIdDetect = {2};
    pouvoir.pLIdRequis1 = {3};
    pouvoir.pLIdRequis2 = {4};
    pouvoir.pLIdEvents = {5};
    pouvoir.pLIdRequerants = {7};
    partie.pLPouvoirs.Append(pouvoir);
    partie.iMaxRace = partie.pLRaces.Append(SomeRace()).iIdent;
    partie.pLActionsRobots.Add({.cCleAction = 1, .iIdMethode = 3});
    partie.pLMethodesRobots.Add({.iParam1Methode = 5});
    partie.pLDefCredo.Append({0, 4});
    partie.pLParamsDemandes.Append({1, "DP000101", {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}});
}

void AddGods(Partie& partie) {
    Dieu& dieu = partie.pLDieux.Add({});
    dieu.szNom = "Ysoline";
    dieu.iFluxDivin = 1000;
    // The nursery has one of each level whatever breadth the caller of FullWorld asks for.
    AddNode(dieu.pLNursery, 1);
    dieu.pLIdPouv = {3, 1, 2};
    dieu.pLIdPouvPerm.Add({.iIdPouv = PouvDefenseDivine});
    ifnAjouteObj(dieu.pLObj, 4).pLPouvObj.Add({.iIdPouv = PouvFluxDivin, .cRang = 2});
    dieu.pLCredo.Append({5, 1});
    dieu.pLIdEvents = {1};
    dieu.pLIdDieuxConnus = {2};
    dieu.pLIdDieuxPantheon = {3};
    AddBubble(dieu.pLBullesMemorisation, 0);
    dieu.pLActions.Add(SomeAction());

    partie.pLDieux.Add({}).iTypeDieu = DieuTumul;
}

}  // namespace

// FullWorld(2, 3) gives 2 bubbles, 6 nodes, 18 populations and 54 cities, besides the nursery and
// the memorised bubble of god 1.
Partie FullWorld(int bubbles, int breadth) {
    Partie partie{.szNomPartie = "Everything", .iNiveau = 4, .iCptTour = 12};
    AddTables(partie);
    AddGods(partie);
    // The ends are numbers 1 and 2 whatever `bubbles` is, so a test that follows the tunnel needs
    // at least two bubbles.
    partie.pLTunnels.Add({.iIdBulle1 = 1, .iIdBulle2 = 2, .iIdDieu = 1});
    while (partie.pLBulles.Count() < bubbles) AddBubble(partie.pLBulles, breadth);
    return partie;
}

}  // namespace vanteris::test
