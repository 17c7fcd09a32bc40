/*
 * Carries out the player's deeds on the global `PartieEnCours` by building an `Action`, pricing it
 * and applying it at once. `UseOf` fills in who acts and on what, and `UseWithin` checks the
 * budget, applies the power and charges the god; the creation of planets and peoples rests on
 * these two. `RunWizard` makes a new game in a fixed order: the god, the generated world, a home
 * planet, its people, and last the selection globals.
 */
#include "sim/deeds.h"

#include <stdexcept>

#include "base/random.h"
#include "rules/creatable_races.h"
#include "rules/creation.h"
#include "rules/new_game.h"
#include "rules/powers/costs.h"
#include "rules/powers/effects.h"
#include "rules/powers/parameters.h"
#include "state/selection.h"

namespace vanteris::sim {
namespace {

constexpr int FirstPlanetSize = 1;

const DefRace* MostRewarding(const Dieu& dieu, auto isOnOffer) {
    const DefRace* best = nullptr;
    double bestReturn = 0;
    for (const DefRace& race : PartieEnCours.pLRaces) {
        if (!isOnOffer(race)) continue;
        // The divisor is at least 1, so a race priced at 0 divides by one. A race worth 30 at a
        // price of 10 yields 3 and beats one worth 50 at a price of 25.
        const double yield = dfnValeurRaceDieu(race, dieu) / std::max(race.iValeurRace, 1);
        // With `bestReturn` starting at 0, a race that yields nothing is passed over, and in a tie
        // the earlier race stays.
        if (yield <= bestReturn) continue;
        best = &race;
        bestReturn = yield;
    }
    return best;
}

int ChooseDomain(Dieu& dieu, int cDepart) {
    const std::vector<const Pouvoir*> offer = StartingPowers(PartieEnCours, cDepart);
    if (offer.empty()) throw std::runtime_error("the wizard has no domain to offer");
    const int domain = offer[Rand() % offer.size()]->iIdent;
    dieu.pLIdPouv.Add(domain);
    return domain;
}

// It takes the dearest power as its free one, and buys no other.
Dieu& CreateGod() {
    Dieu& dieu = CreatePlayerGod();
    dieu.iPrimeAspect = ChooseDomain(dieu, DepartDomaine);
    ChooseDomain(dieu, DepartSecondDomaine);
    const std::vector<const Pouvoir*> offer = FirstPowersOnOffer(dieu, true);
    if (!offer.empty()) dieu.pLIdPouv.Add(offer.back()->iIdent);
    dieu.cClasseDieu = static_cast<std::int8_t>(PortraitsOfDomain(dieu.iPrimeAspect).front());
    dieu.szNom = "Player";
    PartieEnCours.szNomPartie = dieu.szNom;
    return dieu;
}

}  // namespace

Action UseOf(int power, const Dieu& dieu, int targetKind, const Adresse& target) {
    Action action{.cClasse = ActionPouvoir,
                  .iIdPouvoir = power,
                  .iTypeCible = targetKind,
                  .iIdDieu = dieu.iIdent,
                  .cRangDieu = dieu.cRang};
    ViseAdresse(action, target);
    return action;
}

std::optional<int> UseWithin(int budget, Dieu& dieu, Action action) {
    const int cost = ifnCoutAction(action, PartieEnCours);
    // Refused before the power is applied. A budget of 50 accepts a cost of 50 and turns down 51.
    if (cost > budget) return std::nullopt;
    const int result = fnPouvUtilise(action.iIdPouvoir, &dieu, PartieEnCours, action);
    // Charged whatever result the power gave, so only an empty optional means that nothing was
    // spent.
    dieu.iFluxDivin -= cost;
    return result;
}

Node* CreatePlanet(Dieu& dieu, Bulle& bulle, int terrain, int size, int budget) {
    Action action = UseOf(PouvCreationNode, dieu, CibleBulle, {.iIdBulle = bulle.iIdent});
    action.iParam1 = terrain;
    action.iParam2 = size;
    action.iParam3 = LevelChosenTerrain;
    action.iParam4 = action.iParam5 = 0;
    // The power's result serves as the new node's identifier. A refused use is looked up as -1,
    // which must never be a real identifier.
    Node* node = bulle.pLNodes.Find(UseWithin(budget, dieu, action).value_or(-1));
    if (node) node->cAncre = 0;
    return node;
}

const DefRace* FavouriteRace(const Dieu& dieu) {
    return MostRewarding(dieu,
                         [](const DefRace& race) { return race.bCreable == 1 && race.bNonCreable == 0; });
}

int FavouriteTerrain(const DefRace& race) {
    const auto& terrains = race.pLIdTerrainFavorable;
    const auto planet =
        std::ranges::find_if(terrains, [](int t) { return t >= 1 && t <= NbTerrainsPlanete; });
    return planet == terrains.end() ? 1 : *planet;
}

bool CreatePeople(Dieu& dieu, const Node& node, int budget) {
    const ListeTri offer = ifnListeRacesCreables(dieu, node);
    // Limited to what this node offers, so the race can differ from the one that `FavouriteRace`
    // chose the terrain for.
    const DefRace* race = MostRewarding(dieu, [&](const DefRace& any) { return offer.Find(any.iIdent); });
    if (!race) return false;
    Action action = UseOf(PouvCreationPop, dieu, CibleNode, AdresseDe(node));
    ChooseRace(action, *race);
    action.iParam3 = 0;
    action.dParam1 = action.dParam2 = 0;
    return UseWithin(budget, dieu, action).has_value();
}

Dieu& RunWizard() {
    bInterDirect = true;
    // The reference is used again after `GenerateGame`, which therefore must not move the god's
    // record.
    Dieu& dieu = CreateGod();
    GenerateGame(PartieEnCours);

    Bulle& home = *PartieEnCours.pLBulles.Find(dieu.iSelBulle);
    const DefRace* race = FavouriteRace(dieu);
    Node* node =
        race ? CreatePlanet(dieu, home, FavouriteTerrain(*race), FirstPlanetSize, dieu.iFluxDivin) : nullptr;
    if (!node || !CreatePeople(dieu, *node, dieu.iFluxDivin))
        throw std::runtime_error("the wizard has no race that the player can afford and profit from");

    // Identifiers and pointers must name the same bubble and node, and be set before
    // `fnSauveSelectionDieu`, which is handed only the god.
    iSelBulle = home.iIdent;
    iSelNode = node->iIdent;
    pMemBulle = &home;
    pMemNode = node;
    iSelPop = iSelRace = iSelVille = -1;
    acPileInter.fill(InterNode);
    cInter = cInterSuivant = InterNode;
    bInterDirect = false;
    fnSauveSelectionDieu(dieu);
    return dieu;
}

}  // namespace vanteris::sim
