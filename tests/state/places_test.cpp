/*
 * Builds bubbles, nodes and populations, then copies, merges and lists them, checking numbers,
 * addresses and links. An address runs from bubble to node, population and city, and every part is
 * a number within its parent, so copying or merging has to renumber the whole branch. Creation
 * draws names and places from the shared random generator in a fixed order; SeedRand and
 * StateAfter let the tests repeat that order or measure how much of it was used.
 */
#include <cmath>

#include "base/names.h"
#include "base/random.h"
#include "state/copies.h"
#include "support/world.h"

namespace vanteris {
namespace {

class Places : public test::WorldTest {
protected:
    Node* Create(int classe, int terrain, int size = 0, int level = 0) {
        return ifnCreeNode(partie, dieu.iIdent, home, classe, terrain, size, level);
    }

    // Must be declared before home, which is initialised from it.
    Dieu& dieu = AddGod();
    Bulle& home = Home(dieu);
};

std::uint32_t StateAfter(int draws) {
    SeedRand(1);
    while (draws-- > 0) Rand();
    return RandState();
}

// After the nine letters of its name, seed 1 draws 24464, 5705, 28145, 23281.
TEST_F(Places, APlanetDrawsItsNamePlaceTerrainAndVariantInThatOrder) {
    SeedRand(1);
    Node& node = *Create(NodePlanete, TerrainAuHasard, 2, 2);
    // The 14 comes from the draw 24464.
    EXPECT_EQ(node.iRayon, 14 + 40 + 100);
    // 5705 modulo 720 is 665, so the angle is counted in half degrees.
    EXPECT_NEAR(node.dAzim, 665 * M_PI / 360, 1e-9);
    EXPECT_EQ(node.pLCarte.First()->uiTerrain, (std::array<std::uint32_t, 16>{0, 0, 0, 0, 0, 24}));
    EXPECT_EQ(node.pLCarte.First()->iVariante, 6);
    EXPECT_EQ(home.iDegenes, 400);

    // It has no terrain of its own until it is pictured, which draws 16827.
    EXPECT_EQ(node.iTypeNode, TerrainAuHasard);
    // This call has a side effect: it writes the terrain it draws, 8, into the node. The picture
    // number includes that terrain.
    EXPECT_EQ(ifnImagePlaneteNode(node), 2 + 4 * 8 + 2);
    EXPECT_EQ(node.iTypeNode, 8);
}

TEST_F(Places, NodeCreationBoundsWhatAnOrderGives) {
    // Size and level are each refused at -1 and at 4, and the count below shows that no node was
    // added.
    for (auto [size, level] : {std::pair{4, 0}, {-1, 0}, {0, 4}, {0, -1}}) {
        EXPECT_EQ(Create(NodePlanete, 1, size, level), nullptr);
    }
    EXPECT_EQ(home.pLNodes.Count(), 1);
    // A terrain out of range is not refused: -5 lands on the first entry and 12 on the tenth.
    EXPECT_EQ(Create(NodePlanete, -5)->pLCarte.First()->uiTerrain[0], 24u);
    EXPECT_EQ(Create(NodePlanete, 12)->pLCarte.First()->uiTerrain[9], 24u);

    AddPower(PouvCreationNodeSpecial, 700);
    EXPECT_EQ(Create(NodeSpecial, 12)->pLCarte.First()->uiTerrain, Carte().uiTerrain);
    // The 700 is the cost given to the power that creates special nodes.
    EXPECT_EQ(home.iDegenes, 700);
    EXPECT_EQ(ifnCompteNodesAutres(home), 2);
}

TEST_F(Places, PlanetsKeepTheirDistance) {
    for (int planets = 0; planets < 8; ++planets) AddPlanet(home);
    const auto x = [](const Node& node) { return node.iRayon * std::cos(node.dAzim); };
    const auto y = [](const Node& node) { return node.iRayon * std::sin(node.dAzim); };
    for (const Node& a : home.pLNodes) {
        for (const Node& b : home.pLNodes)
            EXPECT_TRUE(&a == &b || std::hypot(x(a) - x(b), y(a) - y(b)) >= 100);
    }

    Node lone;
    // Taken first, because StateAfter reseeds the generator. With no neighbours to measure
    // against, fnPlaceNode still goes through all its tries, 2000 draws in total.
    const std::uint32_t afterEveryTry = StateAfter(2000);
    SeedRand(1);
    fnPlaceNode({}, lone);
    EXPECT_EQ(RandState(), afterEveryTry);
}

TEST_F(Places, APopulationNeedsItsGodAndRaceAndInheritsTheCult) {
    Node& node = AddPlanet(home);
    EXPECT_EQ(ifnCreePop(dieu.iIdent, node, 77, partie), nullptr);
    EXPECT_EQ(ifnCreePop(77, node, PlainRace, partie), nullptr);

    AddPop(node).cCulte = 99;
    AddRace(2).iRacePop = 20;
    const Pop& pop = AddPop(node, 2);
    EXPECT_EQ(AdresseDe(pop), (Adresse{1, 2, 2}));
    // The cult comes from the god's earlier population on this node. Another god's population
    // there gets one of its own, below 8.
    EXPECT_EQ(pop.cCulte, 99);
    // The race is compared by iRacePop, here 20, and not by its number 2.
    EXPECT_TRUE(ifnNodeAPopRace(node, dieu.iIdent, 20));
    EXPECT_LT(ifnCreePop(AddGod().iIdent, node, 2, partie)->cCulte, 8);
}

TEST_F(Places, ANurseryTakesATerrainThatSuitsItsRace) {
    const struct {
        Ident favourable, adverse, forbidden;
        int terrain;
    } cases[] = {{{7, 2}, {}, {}, 7}, {{}, {1, 3}, {2}, 4}, {{}, {1}, {}, 0}};
    Node& nursery = *dieu.pLNursery.First();
    for (const auto& [favourable, adverse, forbidden, terrain] : cases) {
        DefRace& race = AddRace(2);
        race.pLIdTerrainFavorable = favourable;
        race.pLIdTerrainAdverse = adverse;
        race.pLIdTerrainInterdit = forbidden;
        AddPop(nursery, 2);
        EXPECT_EQ(nursery.iTypeNode, terrain);
    }
}

TEST_F(Places, PopulationsAreListedOnTheGodsOwnNodes) {
    AddPop(*Settle(dieu).node);
    Settle(dieu);
    Bulle& abroad = Home(AddGod());
    AddPop(AddPlanet(abroad));
    AddPop(*ifnCreeNode(partie, dieu.iIdent, abroad, NodePlanete, 1, 0, 0));
    const struct {
        int bubble, node, pops, nodes;
    } cases[] = {{-1, -1, 4, 3}, {1, 3, 3, 2}, {2, -1, 0, 0}, {2, 2, 0, 0}, {77, 1, 0, 0}, {2, 3, 1, 1}};
    ListeTri tri;
    for (const auto& [bubble, node, pops, nodes] : cases) {
        EXPECT_EQ(ifnTriPopsDieu(dieu.iIdent, bubble, node, partie.pLBulles, tri), pops);
        EXPECT_EQ(iNbNodesTriPops, nodes);
    }
    // The list was refilled by each call, so it now holds only the last case, and its positions
    // start at 1.
    EXPECT_EQ(ifnRechTri_Data(2, 3, 1, tri, OrdreTri::Croissant), 1);
}

TEST_F(Places, ACopiedBubbleIsAWorldOfItsOwn) {
    const Lieu source = Settle(dieu);
    // Gaps in the numbering, which the copy closes.
    source.node->iIdent = source.pop->iIdNode = source.ville->iIdNode = 7;
    source.pop->iIdent = source.ville->iIdPop = 8;
    source.pop->pLIdEnnemis = {3};
    fnAjoutePouvPerm(source.ville->pLPouvPerm, {.iIdPouv = 1});

    SeedRand(1);
    ifnCopieBulle(home, partie.pLBulles);
    const Lieu copy = TrouveLieu(partie, {2, 2, 1, 1});
    ASSERT_NE(copy.ville, nullptr);
    EXPECT_EQ(AdresseDe(*copy.ville), (Adresse{2, 2, 1, 1}));
    EXPECT_EQ(copy.ville->pLPouvPerm.Count(), 1);
    // Enemies and the gods who see the bubble are not copied, but the node is still seen by its
    // owner.
    EXPECT_TRUE(copy.bulle->pLIdDieuxVoyants.empty() && copy.pop->pLIdEnnemis.empty());
    EXPECT_EQ(copy.node->pLIdDieuxVoyants, Ident{1});
    // Called to reset the generator, not for its result: 34 draws come before the city's name, so
    // the next random name must be the same one.
    StateAfter(5 + 9 + 9 + 11);
    EXPECT_EQ(copy.ville->szNom.str(), fnNomAleatoire(GenreNom::Ville));

    fnDetruitVille(*copy.pop, 1);
    EXPECT_EQ(copy.bulle->iPopu, 0);
    EXPECT_EQ(home.iPopu, 1000);
}

TEST_F(Places, MergingKeepsThePermanentPowersOfBothBubbles) {
    const Lieu absorbed = Settle(AddGod());
    fnAjoutePouvPerm(home.pLPouvPerm, {.iIdPouv = 1});
    fnAjoutePouvPerm(absorbed.bulle->pLPouvPerm, {.iIdPouv = 86});
    fnFusionneBulles(2, 1);
    EXPECT_EQ(partie.pLBulles.Count(), 1);
    EXPECT_EQ(home.pLPouvPerm.Count(), 2);
    // The absorbed nodes are numbered on from node 1, so the settled node 2 of the other bubble
    // becomes 3.
    EXPECT_EQ(AdresseDe(*home.pLNodes.Last()->pLPop.First()), (Adresse{1, 3, 1}));

    // Source and target are the same list, so the copy must stop after the three original nodes
    // instead of following those it adds.
    fnCopieListeNode(home.pLNodes, 1, home.pLNodes);
    EXPECT_EQ(home.pLNodes.Count(), 6);
}

}  // namespace
}  // namespace vanteris
