/*
 * Runs the powers that create, copy, move or merge gods, places and peoples, then reads the world
 * back to see what they left. A test builds an action with Aim, hands it to the rules through Use
 * and looks the result up with At. Expected numbers follow from the fixture's world, which ends at
 * god 3, bubble 2 and node 3 of bubble 1, so the next free ones are 4, 3 and 4.
 */
#include "rules/powers/fixture.h"
#include "support/running_sums.h"

namespace vanteris::test {
namespace {

class Creation : public PowersTest {
protected:
    void TearDown() override { EXPECT_EQ(InhabitantFaults(partie), ""); }
};

TEST_F(Creation, OfAGodNeedsNoUserAndIsNotJournaled) {
    // Aim names god 2 as the target god, so the existing rival is rewritten in place. 0x107 packs
    // two values: 7 in the low byte comes back as the class, 1 in the byte above as the rank.
    Action action = Aim(PouvCreationDieu, CibleDieu, {0}, {12, 30, 12, 0x107});
    action.szNomDieu = "Ishtal";
    action.szIdZELM = "peer";
    fnPouvUtilise(PouvCreationDieu, nullptr, partie, action);
    EXPECT_EQ(Rival().szNom.view(), "Ishtal");
    EXPECT_EQ(Rival().szIdZELM.view(), "peer");
    EXPECT_EQ(Rival().pLIdPouv, Ident({12, 30}));
    EXPECT_EQ(std::tuple(Rival().iPrimeAspect, Rival().cClasseDieu, Rival().cRang), std::tuple(12, 7, 1));
    EXPECT_TRUE(Rival().pLNursery.empty());
    EXPECT_EQ(Journaled(), 0);
}

TEST_F(Creation, OfABubbleNeverReplacesOne) {
    // Bubble 2 is taken, so the new one gets the next free number, 3. A free number, such as 8
    // below, is used as asked.
    Action action = Aim(PouvCreationBulle, CibleBulle, Abroad);
    action.szNomBulle = "Aster";
    EXPECT_EQ(Use(action), 3);
    EXPECT_EQ(At(Abroad).bulle->iIdDieu, 2);
    const Bulle& bulle = *At({3}).bulle;
    EXPECT_EQ(bulle.szNom.view(), "Aster");
    EXPECT_EQ(bulle.iDegenes, 40);
    EXPECT_EQ(bulle.pLActions.First()->cInterCible, InterBulleSphere);
    EXPECT_EQ(Use(Aim(PouvCreationBulle, CibleBulle, {8})), 8);
}

TEST_F(Creation, OfANodeAnchorsItOnItsGlobe) {
    // The last two parameters are angles in half degrees: 180 gives an azimuth of pi / 2, and 90 a
    // height of 45 degrees.
    EXPECT_EQ(Use(Aim(PouvCreationNode, CibleBulle, Domain, {7, 1, 3, 180, 90})), 4);
    const Node& node = *At({1, 4}).node;
    // EXPECT_DOUBLE_EQ allows four units in the last place, so this holds the rules to a pi of
    // 3.14159265359; half of a full-precision pi would fail.
    EXPECT_DOUBLE_EQ(node.dAncreAzim, 1.570796326795);
    // 135 x sin 45 degrees is 95.5.
    EXPECT_EQ(std::tuple(node.iAncreX, node.iAncreY), std::tuple(320 + 95, 240 + 95));
    EXPECT_EQ(std::tuple(node.iTypeNode, node.iTaille, node.iDegenes), std::tuple(7, 1, 400));

    EXPECT_EQ(Use(Aim(PouvCreationNode, CibleBulle, Domain, {7, 256, 3})), -1);
    EXPECT_EQ(Use(Aim(PouvCreationNodeSpecial, CibleBulle, Domain, {13})), 5);
    EXPECT_EQ(At({1, 5}).node->cClasseNode, NodeSpecial);
    Use(Aim(PouvDeplaceNode, CibleNode, {1, 4}, {11, 22}));
    EXPECT_EQ(std::tuple(node.iAncreX, node.iAncreY), std::tuple(11, 22));
}

TEST_F(Creation, OfAPeopleTakesItsTraitsAndItsCityFromTheAction) {
    // Parameter 2 is the style of the city and 3 the cult, 4 to 16 are the first thirteen traits,
    // and 18 is the number of people: 6100 + 500 gives the 6600 below. The fourteenth trait is 4
    // and not parameter 17, which is 2.
    Action action =
        Aim(PouvCreationPop, CibleNode, Moon, {1, 6, 3, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 2, 500});
    action.dParam1 = 1;
    action.dParam2 = 0.5;
    EXPECT_EQ(Use(action), 1);
    const Lieu lieu = At({1, 3, 1, 1});
    EXPECT_EQ(lieu.pop->race.aiCarac, (std::array{9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 4}));
    EXPECT_EQ(std::tuple(lieu.pop->iCivilisation, lieu.pop->cCulte, lieu.ville->iStyle), std::tuple(4, 3, 6));
    // 110 x sin 1 x cos 0.5 is 81.2, and 110 x sin 0.5 is 52.7.
    EXPECT_EQ(std::tuple(lieu.ville->iCoordx, lieu.ville->iCoordy), std::tuple(401, 292));
    EXPECT_EQ(lieu.bulle->iPopu, 6600);

    ViseAdresse(action, {-1, 1});
    EXPECT_EQ(Use(action), -1);
    ViseAdresse(action, {1, 1});
    EXPECT_EQ(Use(action), -1);
    ViseAdresse(action, Nursery);
    EXPECT_EQ(Use(action), 1);
    EXPECT_EQ(At(Nursery).node->iPopu, 500);
}

TEST_F(Creation, OfCopiesOfGods) {
    Use(Aim(PouvProtectionDrain, CibleSoi));
    Use(Aim(PouvDonObjet, CibleSoi, {}, {4}));
    EXPECT_EQ(Use(Aim(PouvImageMiroir, CibleDieu)), 4);
    EXPECT_EQ(partie.pLDieux.Last()->iIdPere, 2);
    EXPECT_EQ(Use(Aim(PouvProjectionGuerre, CibleDieu)), 5);
    EXPECT_EQ(partie.pLDieux.Last()->pLObj.Count(), 1);

    // The second parameter is the share of the user's flux that goes to the servant: 25% of 10000
    // is 2500, no share leaves the 7500 as they are, and 150% counts as 100%.
    Use(Aim(PouvServiteur, CibleBulle, Domain, {2, 25}));
    const Dieu& servant = *partie.pLDieux.Last();
    EXPECT_EQ(std::tuple(servant.iTypeDieu, servant.iFluxDivin, servant.iSelBulle), std::tuple(6, 2500, 2));
    EXPECT_TRUE(servant.pLObj.empty() && servant.pLIdPouvPerm.empty());
    Use(Aim(PouvServiteur, CibleBulle, Domain));
    EXPECT_EQ(User().iFluxDivin, 7500);
    Use(Aim(PouvServiteur, CibleBulle, Domain, {2, 150}));
    EXPECT_EQ(User().iFluxDivin, 0);
    EXPECT_EQ(User().pLIdDieuxPantheon, Ident({6, 7, 8}));
}

TEST_F(Creation, OfAHighServantByAscension) {
    Ville& ville = *At(Capital).ville;
    ville.iLoyaute = 94;
    Use(Aim(PouvAscension, CibleNode, Capital));
    EXPECT_EQ(ifnScoreFoiDieu(ville.pLFoi, 1), 45450);
    EXPECT_EQ(ville.iLoyaute, 98);
    const Dieu& ascended = *partie.pLDieux.Last();
    EXPECT_EQ(std::tuple(ascended.iTypeDieu, ascended.iIdPere, ascended.cClasseDieu), std::tuple(5, 1, 1));
    EXPECT_EQ(ascended.szNom.view().size(), 5U);
    Use(Aim(PouvAscension, CibleNode, Capital));
    EXPECT_EQ(ville.iLoyaute, 100);
    EXPECT_EQ(User().pLIdDieuxPantheon, Ident({4, 5}));
}

TEST_F(Creation, OfCopiesOfPlacesKeepsTheSums) {
    Action action = Aim(PouvCopieNode, CibleNode, Planet, {1, 170, 9});
    action.dParam1 = 2.5;
    action.dParam3 = 1;
    EXPECT_EQ(Use(action), 4);
    const Node& copy = *At({1, 4}).node;
    // The 1.0 in dParam3 is stored as its 64 bits: the low word, 0, in one reserve and the high
    // word, 0x3FF00000, in the next.
    EXPECT_EQ(std::tuple(copy.dAzim, copy.iRayon, copy.iReserveNodeA, copy.iReserveNodeB, copy.iReserveNodeC),
              std::tuple(2.5, 170, 0, 0x3FF00000, 9));
    EXPECT_EQ(At(Domain).bulle->iDegenes, 1110 + 1010);

    EXPECT_EQ(Use(Aim(PouvCopieBulle, CibleBulle, Domain)), 3);
    EXPECT_EQ(At({3}).bulle->iPopu, 12200);
    EXPECT_EQ(At({3}).bulle->pLActions.Count(), 1);
    EXPECT_TRUE(At(Domain).bulle->pLActions.empty());
}

TEST_F(Creation, AMergeMovesNodesAndPowersOnce) {
    Use(Aim(PouvBouclier, CibleBulle, Domain));
    Use(Aim(PouvBarriere, CibleBulle, Abroad));
    Use(Aim(PouvFusionBulles, CibleBulle, Domain, {1}));
    EXPECT_FALSE(At(Domain).bulle->bDetruite);
    // The second merge finds its source already destroyed and must add nothing: 3 + 2 nodes, 1 + 1
    // powers and 1110 + 100 in worth.
    for (int use = 0; use < 2; ++use) Use(Aim(PouvFusionBulles, CibleBulle, Abroad, {1}));
    const Bulle& merged = *At(Abroad).bulle;
    EXPECT_EQ(std::tuple(merged.pLNodes.Count(), merged.pLPouvPerm.Count(), merged.iDegenes),
              std::tuple(5, 2, 1210));
    EXPECT_TRUE(At(Domain).bulle->bDetruite);
}

TEST_F(Creation, OfATunnelNeedsTheEndsThatItNames) {
    // The parameters name the first end and the target address the second. Power 73 fails on node
    // 9 of its target, 76 on city 9 of its parameters.
    Use(Aim(PouvTunnel73, CibleNode, {2, 9}, {1, 2, 1, 2}));
    Use(Aim(PouvTunnel76, CibleNode, {2, 2}, {1, 2, 1, 9}));
    EXPECT_TRUE(partie.pLTunnels.empty());
    Use(Aim(PouvTunnel74, CibleNode, {2, 2}, {1, 2, 1, 2}));
    ASSERT_EQ(partie.pLTunnels.Count(), 1);
    EXPECT_EQ(partie.pLTunnels.First()->Bout1(), Town);
    EXPECT_EQ(partie.pLTunnels.First()->Bout2(), Adresse({2, 2}));
}

TEST_F(Creation, MemoryKeepsOnlyTheUsersNodesBelieversAndPowers) {
    // The moon goes to god 2, 1000 of the capital's 3000 people are put in the last three levels,
    // and the planet gets a power of god 2: none of this may come back from memory.
    At(Moon).node->iIdDieu = 2;
    fnAjouteFoi(At(Capital).ville->pLFoi, {1, 100, 900, 1000, 300, 300, 400});
    fnAjoutePouvPerm(At(Planet).node->pLPouvPerm, {.iIdDieu = 2, .iCoutMaintient = 1000});
    Use(Aim(PouvCroissance, CibleNode, Planet));
    for (int use = 0; use < 2; ++use) Use(Aim(PouvMemorisation, CibleSoi));
    EXPECT_EQ(ifnTotalFoi(ifnTrouveFoiDieu(1, At({1, 2, 2, 1}).ville->pLFoi)), 2000);

    Use(Aim(PouvRestauration, CibleSoi));
    EXPECT_TRUE(User().pLBullesMemorisation.empty());
    ASSERT_EQ(partie.pLBulles.Count(), 3);
    const Lieu lieu = At({3, 2, 1, 1});
    EXPECT_EQ(lieu.bulle->pLNodes.Count(), 2);
    EXPECT_EQ(*lieu.ville->pLFoi.First(), Foi({1, 100, 900, 1000}));
    EXPECT_EQ(lieu.bulle->iPopu, 2000 + 1100);
    // The planet itself is worth 400, its believers 2000 / 10 and 1100 / 10, and the user's own
    // power on it adds its upkeep of 7 x 5.
    EXPECT_EQ(lieu.bulle->iDegenes, 400 + 200 + 110 + 35);
    EXPECT_TRUE(lieu.node->pLActions.empty());
    const Lieu heretics = At({3, 2, 2, 1});
    EXPECT_TRUE(heretics.pop->bMorte && heretics.ville->bDetruite);
}

TEST_F(Creation, ARestoredPeopleDiesWithoutTakingOthersWithIt) {
    Use(Aim(PouvMemorisation, CibleSoi));
    Use(Aim(PouvRestauration, CibleSoi));
    for (int city : {1, 2}) fnDetruitVille(*At({3, 2, 1}).pop, city);
    EXPECT_EQ(At({3, 2}).node->iPopu, 0);
}

TEST_F(Creation, AMigrationTakesItsShareOfEachCity) {
    // Each city gives its own share, at least one person and at most all: 33% of 3000 and of 1100,
    // then 1 + 1, then everybody.
    const struct { int percentage, leaving; } cases[] = {{33, 990 + 363}, {0, 1 + 1}, {150, 4100}};
    for (const auto& each : cases) {
        // Rebuild replaces the world, so references are taken after it, and TearDown sees only the
        // world of the last case.
        Rebuild();
        Pop& home = *At(People).pop;
        home.iCivilisation = 4;
        home.race.aiCarac[CaracAttaque] = 9;
        Use(Aim(PouvMigrationEtrangere, CiblePop, {2, 2}, {1, 2, 1, each.percentage, 360, 0}));
        const Lieu colony = At({2, 2, 1, 1});
        ASSERT_TRUE(colony.ville);
        EXPECT_EQ(colony.ville->iPopu, each.leaving);
        EXPECT_EQ(home.iPopu, 4100 - each.leaving);
        EXPECT_EQ(std::tuple(colony.pop->iCivilisation, colony.pop->race.aiCarac[CaracAttaque]),
                  std::tuple(4, 9));
        EXPECT_DOUBLE_EQ(colony.ville->dAzim, 3.14159265359);
        EXPECT_TRUE(colony.pop->pLIdDieuxAutorises.Contains(1) &&
                    colony.ville->pLIdDieuxAutorises.Contains(1));
    }
}

}  // namespace
}  // namespace vanteris::test
