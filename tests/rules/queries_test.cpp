/*
 * Checks two queries on a small world built for each test: which races a god may create on a node,
 * best first, and whether a god detects a lasting power in a list. Conditions change between
 * calls, so later expectations rest on settings made earlier in the same test.
 */
#include "rules/creatable_races.h"
#include "rules/detection.h"
#include "support/world.h"

namespace vanteris::test {
namespace {

using Queries = WorldTest;

std::vector<int> Creatable(const Dieu& dieu, const Node& node) {
    std::vector<int> races;
    for (const Tri& entry : ifnListeRacesCreables(dieu, node).InOrder(OrdreTri::Decroissant))
        races.push_back(entry.iIdent);
    return races;
}

TEST_F(Queries, CreatableRacesRankByTerrainThenPrice) {
    Dieu& dieu = AddPlayer();
    const Lieu lieu = Settle(dieu);
    lieu.node->pLCarte.First()->uiTerrain = {100};
    AddRace(2).iValeurRace = 1000;
    AddRace(3).aiCarac[CaracMagie] = 1;
    AddRace(4).pLIdTerrainFavorable = {1};
    // The price limit lies at 1000: race 2 still passes, race 5 at 1001 does not.
    AddRace(5).iValeurRace = 1001;
    AddRace(6).bNonCreable = 1;
    AddRace(7).pLIdTerrainInterdit = {1};
    EXPECT_EQ(Creatable(dieu, *lieu.node), (std::vector{4, 3, 2}));
    // Race 3 stands out by its one point of magic, and it alone leaves the list here.
    bInterDirect = true;
    EXPECT_EQ(Creatable(dieu, *lieu.node), (std::vector{4, 2}));

    const Node& nursery = *SettleNursery(dieu).node;
    EXPECT_TRUE(Creatable(dieu, nursery).empty());
    dieu.cRang = 2;
    EXPECT_FALSE(Creatable(dieu, nursery).empty());
}

TEST_F(Queries, DetectionTakesRankAndADetectingPower) {
    Dieu& dieu = AddPlayer();
    AddPower(PouvBouclier).pLIdDetect = {PouvRevelation};
    RecordList<PouvPerm> list;
    fnAjoutePouvPerm(list, {.iIdDieu = dieu.iIdent, .iIdPouv = PouvBouclier, .cRang = 9});
    fnAjoutePouvPerm(list, {.iIdDieu = 77, .iIdPouv = PouvBouclier, .cRang = 2});
    EXPECT_TRUE(ifnDetectePouvPerm(PouvBouclier, dieu, list));
    EXPECT_FALSE(ifnDetectePouvPerm(PouvDeluge, dieu, list));

    // With a fourth argument of 2 both conditions are needed: rank 2 without the power fails, and
    // so does rank 1 with it.
    dieu.cRang = 2;
    EXPECT_FALSE(ifnDetectePouvPerm(PouvBouclier, dieu, list, 2));
    dieu.pLIdPouv.Add(PouvRevelation);
    EXPECT_TRUE(ifnDetectePouvPerm(PouvBouclier, dieu, list, 2));
    dieu.cRang = 1;
    EXPECT_FALSE(ifnDetectePouvPerm(PouvBouclier, dieu, list, 2));
}

}  // namespace
}  // namespace vanteris::test
