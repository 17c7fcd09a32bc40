/*
 * Checks what a new god is offered during creation: first powers, planes and races. The first
 * tests set up a small world through the shared fixture, adjust the god's flux, powers and nodes
 * by hand, then compare the offered numbers, order included. The last one loads the shipped tables
 * instead and asks just for a list that is not empty.
 */
#include "rules/creation.h"

#include <gmock/gmock.h>

#include "rules/creatable_races.h"
#include "rules/powers/costs.h"
#include "support/world.h"

namespace vanteris {
namespace {

using ::testing::ElementsAre;
using CreationOffers = test::WorldTest;

// The reserve leaves 600 to spend here, so the price of 600 passes and 601 does not. The free
// choice ignores that limit and lists even 5000.
TEST_F(CreationOffers, OnlyTheFreePowerMayEatIntoTheFluxKeptForTheWorld) {
    Dieu& dieu = AddPlayer();
    for (const auto& [number, price] : {std::pair{50, 5000}, {51, 601}, {52, 600}, {53, 0}}) {
        Pouvoir& pouvoir = AddPower(number);
        pouvoir.cDepart = DepartAchat;
        pouvoir.iCoutAchat = price;
    }
    const auto offer = [&](bool free) {
        std::vector<int> numbers;
        for (const Pouvoir* pouvoir : FirstPowersOnOffer(dieu, free)) numbers.push_back(pouvoir->iIdent);
        return numbers;
    };
    EXPECT_THAT(offer(true), ElementsAre(53, 52, 51, 50));
    EXPECT_THAT(offer(false), ElementsAre(53, 52));
    dieu.iFluxDivin = 399;  // a negative ceiling would lift every limit
    // Nothing is offered below the reserve, not even power 53, whose price is 0.
    EXPECT_THAT(offer(false), ElementsAre());
}

TEST_F(CreationOffers, OffersThePlanesThatTheBubbleLacksAndTheGodMasters) {
    Dieu& dieu = AddPlayer();
    Bulle& home = Home(dieu);
    EXPECT_THAT(CreatablePlanes(dieu, home), ElementsAre(13, 14));
    // Power 36 brings plane 16 into the list, while the special node created next takes 13 out of
    // it.
    dieu.pLIdPouv.Add(36);
    ifnCreeNode(partie, dieu.iIdent, home, NodeSpecial, 13, 0, 0);
    EXPECT_THAT(CreatablePlanes(dieu, home), ElementsAre(14, 16));
}

// An empty list would throw the player out of the wizard.
TEST_F(CreationOffers, TheShippedRacesLeaveThePoorestNewGodAChoiceOnEveryTerrain) {
    folder.UseShippedData();
    fnChargeRaces(partie);
    fnChargePouvoirs(partie);
    bInterDirect = true;
    Dieu& dieu = CreatePlayerGod();
    for (int terrain = 1; terrain <= NbTerrainsPlanete; ++terrain) {
        Action action = UseOf(PouvCreationNode, dieu, CibleBulle, {.iIdBulle = iSelBulle});
        action.iParam2 = 0;
        action.iParam3 = LevelChosenTerrain;
        // The price is taken before the node is added, so the god holds exactly what is left of
        // the reserve after paying for this terrain.
        dieu.iFluxDivin = FluxKeptForWorld - ifnCoutAction(action, partie);
        const Node* node =
            ifnCreeNode(partie, iSelDieu, *pMemBulle, NodePlanete, terrain, 0, LevelChosenTerrain);
        EXPECT_FALSE(ifnListeRacesCreables(dieu, *node).empty()) << "terrain " << terrain;
    }
}

}  // namespace
}  // namespace vanteris
