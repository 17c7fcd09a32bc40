/*
 * Checks the powers that last: which list their record lands in, how strong it is and what it does
 * each turn. Use leaves a PouvPerm record on a carrier, and Turn then runs the turn's effect,
 * which depends on the records found there. Both steps matter: an epidemic or a healing without
 * its record on the right carrier changes nothing.
 */
#include <climits>

#include "rules/powers/fixture.h"

namespace vanteris::test {
namespace {

class PermanentPowers : public PowersTest {
protected:
    // The target kind is -1, so the carrier is given by the address alone.
    void Turn(int power, const Adresse& carrier) { fnPouvPermTour(power, partie, Aim(power, -1, carrier)); }
};

TEST_F(PermanentPowers, GoToTheirCarrierAtTheirStrength) {
    const Lieu lieu = At(Capital);
    auto* user = &User().pLIdPouvPerm;
    auto* rival = &Rival().pLIdPouvPerm;
    auto* bulle = &lieu.bulle->pLPouvPerm;
    auto* node = &lieu.node->pLPouvPerm;
    auto* pop = &lieu.pop->pLPouvPerm;
    auto* ville = &lieu.ville->pLPouvPerm;
    // Rank 5, action level 2, chosen level 3.
    const struct {
        std::vector<int> powers;
        int kind;
        RecordList<PouvPerm>* carrier;
        // Either the plain rank, 5, or 100 for each level: 500 goes by the rank, 300 by the chosen
        // level and 200 by the action's.
        int protection;
        // 7 for each level, so 35 means rank 5, 21 the chosen 3 and 14 the action's 2. It need not
        // go by the same level as the protection: power 98 has 500 and 21.
        int upkeep;
    } cases[] = {
        {{2, 31, 32, 62, 66, 78, 79}, CibleVille, user, 5, 35},
        {{99}, CibleDieu, user, 200, 14},
        {{25}, CibleDieu, rival, 5, 35},
        {{98}, CibleDieu, rival, 500, 21},
        {{4}, CibleVille, bulle, 5, 35},
        {{110}, CibleVille, bulle, 500, 21},
        {{3, 8, 20, 26, 41, 70}, CibleVille, node, 5, 35},
        {{85, 87, 88, 91}, CibleVille, node, 500, 21},
        {{86}, CibleVille, node, 300, 21},
        {{49}, CibleBulle, bulle, 5, 35},
        {{49, 63, 65, 80}, CibleNode, node, 5, 35},
        {{46, 63}, CiblePop, pop, 5, 35},
        {{46}, CibleNode, pop, 5, 35},
        {{46, 49, 63, 65, 80}, CibleVille, ville, 5, 35},
        {{65, 80}, CibleBulle, ville, 5, 35},
        {{90}, CibleBulle, bulle, 500, 21},
        {{90}, CiblePop, ville, 500, 21},
        {{1}, CibleBulle, bulle, 500, 35},
        {{1}, CibleVille, ville, 500, 35},
        {{68}, CibleNode, node, 300, 21},
    };
    int uses = 0;
    for (const auto& each : cases) {
        for (int power : each.powers) {
            SCOPED_TRACE(power);
            // Several powers share a carrier, so each must add one record, numbered after those
            // already there.
            const int before = each.carrier->Count();
            Use(Aim(power, each.kind, Capital, {3}));
            ASSERT_EQ(each.carrier->Count(), before + 1);
            const PouvPerm& added = *each.carrier->Last();
            EXPECT_EQ(std::tuple(added.iIdent, added.iIdDieu, added.iIdPouv, added.cRang, added.iDuree),
                      std::tuple(before + 1, 1, power, 5, 3));
            EXPECT_EQ(added.iProtection, each.protection);
            EXPECT_EQ(added.iCoutMaintient, each.upkeep);
            EXPECT_EQ(Journaled(), ++uses);
        }
    }
}

TEST_F(PermanentPowers, AnUnchosenLevelIsTheUsersRank) {
    Use(Aim(PouvMasqueNode, CibleNode, Planet));
    EXPECT_EQ(At(Planet).node->pLPouvPerm.First()->iProtection, 500);
    EXPECT_EQ(At(Planet).node->pLPouvPerm.First()->iCoutMaintient, 35);
}

TEST_F(PermanentPowers, OnlyShieldsAndBarriersReachTheNursery) {
    for (int power : {PouvBouclier, PouvBarriere, PouvPermCible90, PouvDeluge})
        Use(Aim(power, CibleNode, Nursery));
    // The flood and power 90 leave no record here.
    EXPECT_EQ(At(Nursery).node->pLPouvPerm.Count(), 2);
}

TEST_F(PermanentPowers, AnEpidemicOnAGodIsOnlyJournaled) {
    Use(Aim(PouvEpidemie, CibleDieu, Capital));
    EXPECT_TRUE(At(Capital).ville->pLPouvPerm.empty());
    EXPECT_EQ(Rival().pLActions.Count(), 1);
}

TEST_F(PermanentPowers, RemovalGoesByRecordNumber) {
    Use(Aim(PouvDeluge, CibleNode, Planet));
    Use(Aim(PouvBouclier, CibleNode, Planet));
    Use(Aim(PouvRetirePouvPerm, CibleNode, Planet, {1}));
    // The parameter is the number of a record, not of a power. Record 7 does not exist, so nothing
    // is removed, yet the use is journaled.
    Use(Aim(PouvRetirePouvPerm, CibleNode, Planet, {7}));
    ASSERT_EQ(At(Planet).node->pLPouvPerm.Count(), 1);
    EXPECT_EQ(At(Planet).node->pLPouvPerm.First()->iIdPouv, PouvBouclier);
    EXPECT_EQ(Journaled(), 4);
}

TEST_F(PermanentPowers, DispellingWeakensOrRemovesTheChosenGodsShield) {
    Bulle& bulle = *At(Abroad).bulle;
    const auto dispel = [&](int strength, int caster) {
        bulle.pLPouvPerm.Clear();
        fnAjoutePouvPerm(bulle.pLPouvPerm, {.iIdDieu = 2, .iIdPouv = PouvBouclier, .iProtection = 250});
        // The base cost of the power serves as its strength.
        SetBaseCost(PouvDissipation, strength);
        Action action = Aim(PouvDissipation, CibleBulle, Abroad, {0, caster});
        action.cRangDieu = 1;
        Use(action);
        return bulle.pLPouvPerm.empty() ? -1 : bulle.pLPouvPerm.First()->iProtection;
    };
    // No god chosen, then a god without a shield here: nothing changes and nothing is journaled.
    EXPECT_EQ(dispel(400, -1), 250);
    EXPECT_EQ(dispel(400, 3), 250);
    EXPECT_EQ(Journaled(), 0);
    // Half of 301, cut to 150, comes off the 250; half of 350 leaves 75. At 351, more than 100
    // above the protection, the shield goes.
    EXPECT_EQ(dispel(301, 2), 100);
    EXPECT_EQ(dispel(350, 2), 75);
    EXPECT_EQ(dispel(351, 2), -1);
    EXPECT_EQ(bulle.pLActions.Last()->iParam1, 351);
}

TEST_F(PermanentPowers, FloodsAndDroughtsMoveTheWaterByTheFirstRecordsRank) {
    Node& node = *At(Planet).node;
    node.iNiveauEau = 1;
    Use(Aim(PouvAssechement, CibleNode, Planet));
    EXPECT_EQ(node.iNiveauEau, 0);
    User().cRang = 3;
    Use(Aim(PouvAssechement, CibleNode, Planet));
    EXPECT_EQ(node.iNiveauEau, 0);
    Use(Aim(PouvDeluge, CibleNode, Planet));
    // Two turns at the first drought's rank, 5, give -10, although the later drought has rank 3.
    // The flood was used at rank 3 and gives 3 back.
    Turn(PouvAssechement, Planet);
    Turn(PouvAssechement, Planet);
    EXPECT_EQ(node.iNiveauEau, -10);
    Turn(PouvDeluge, Planet);
    EXPECT_EQ(node.iNiveauEau, -7);
}

TEST_F(PermanentPowers, AnEpidemicNeedsTheNodesRecordAndAHealingThePopulations) {
    Pop& pop = *At(People).pop;
    pop.iEpidemie = 500;
    Use(Aim(PouvEpidemie, CiblePop, People));
    Use(Aim(PouvGuerison, CibleVille, Capital));
    // The records are on the wrong carriers: the epidemic's on the population, the healing's on
    // the city.
    Turn(PouvEpidemie, People);
    Turn(PouvGuerison, Capital);
    EXPECT_EQ(pop.iEpidemie, 500);

    User().cRang = 2;
    Use(Aim(PouvEpidemie, CibleNode, Planet));
    Use(Aim(PouvGuerison, CiblePop, People));
    Turn(PouvEpidemie, Planet);
    Turn(PouvEpidemie, People);
    EXPECT_EQ(pop.iEpidemie, 700);
    Turn(PouvGuerison, People);
    EXPECT_EQ(pop.iEpidemie, 700 - 2100);

    pop.iEpidemie = INT_MAX - 199;
    // Adding 200 would pass INT_MAX by one, so the number stays as it was.
    Turn(PouvEpidemie, People);
    EXPECT_EQ(pop.iEpidemie, INT_MAX - 199);
}

}  // namespace
}  // namespace vanteris::test
