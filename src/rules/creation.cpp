/*
 * Sets up the player's god, works out what it can buy or make, and charges it. The offers only
 * read `PartieEnCours`, and paying is a separate step, so a screen can ask again after each
 * purchase. The amounts kept in reserve limit the offers, not `Spend`.
 */
#include "rules/creation.h"

#include <array>

#include "base/saturate.h"
#include "rules/powers/costs.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/reseau.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr int NbObjets = 16;

constexpr int NoPowerNeeded = -1;
// Air, water, poison, darkness, earth and fire.
constexpr std::array<int, NbTerrains - NbTerrainsPlanete> PlanePowers = {
    PouvNodeSpecial34, PouvNodeSpecial35, NoPowerNeeded, NoPowerNeeded, PouvNodeSpecial37, PouvNodeSpecial36};

}  // namespace

Dieu& CreatePlayerGod() {
    Dieu& dieu = ifnCreeDieu(PartieEnCours, iIdDieuReseau, iNumBulleReseau, DieuJoueur);
    dieu.szIdZELM = szIdZELMJoueur;
    // Must come before the pointers below are set, as it would clear them.
    OubliePointeursSelection();
    iSelDieu = dieu.iIdent;
    iSelBulle = dieu.iSelBulle;
    iSelNode = iSelPop = iSelRace = iSelVille = -1;
    pMemDieu = &dieu;
    pMemBulle = PartieEnCours.pLBulles.Find(iSelBulle);
    return dieu;
}

std::vector<const Pouvoir*> FirstPowersOnOffer(const Dieu& dieu, bool free) {
    // At exactly 400 nothing is on sale; at 401 the budget is 1.
    if (!free && dieu.iFluxDivin <= FluxKeptForWorld) return {};
    const RecordList<Pouvoir> copies =
        ifnListePouvAchetablesNiveau(dieu, PartieEnCours, free ? -1 : dieu.iFluxDivin - FluxKeptForWorld);
    std::vector<const Pouvoir*> offer = PowersInOrder(copies, OrdrePouv::Achat);
    // `copies` dies with this function, so each pointer into it is exchanged for the game's own
    // record of that power.
    for (const Pouvoir*& pouvoir : offer) pouvoir = PartieEnCours.pLPouvoirs.Find(pouvoir->iIdent);
    return offer;
}

// Stops at the first size that costs too much. If sizes 1 and 2 cost 200 and 400, a budget of 250
// gives 1. The level must be a valid row of `aiPrixNode`.
int LargestPlanetSize(int budget, int level) {
    int size = 0;
    while (size + 1 < NbTaillesNode && budget >= aiPrixNode[level][size + 1]) ++size;
    return size;
}

std::vector<int> CreatablePlanes(const Dieu& dieu, const Bulle& bulle) {
    std::vector<int> terrains;
    int terrain = NbTerrainsPlanete;
    for (const int power : PlanePowers) {
        // Counts along with `PlanePowers`, so that table must stay in terrain order, starting just
        // after the planets' terrains.
        ++terrain;
        const bool held = bulle.pLNodes.FindIf(
            [=](const Node& node) { return node.cClasseNode == NodeSpecial && node.iTypeNode == terrain; });
        if (!held && (power == NoPowerNeeded || ifnDieuConnaitPouv(dieu, power))) terrains.push_back(terrain);
    }
    return terrains;
}

std::vector<int> CreatableObjects(const Dieu& dieu) {
    std::vector<int> numbers;
    for (int number = 1; number <= NbObjets; ++number) {
        if (!dieu.pLObj.Find(number)) numbers.push_back(number);
    }
    return numbers;
}

void Spend(Dieu& dieu, int flux) {
    // Both totals move together: spending 50 lowers the flux by 50 and raises the amount spent by
    // 50.
    AddTo(dieu.iFluxDivin, -flux);
    AddTo(dieu.iFluxDepense, flux);
}

void JournalAndCharge(Dieu& dieu, const Action& action) {
    ifnPosteAction(dieu, PartieEnCours, action);
    Spend(dieu, ifnCoutAction(action, PartieEnCours));
}

}  // namespace vanteris
