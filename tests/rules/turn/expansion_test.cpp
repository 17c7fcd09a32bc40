/*
 * Crowded cities are built on globes and planes, the overflow or war phase is run on the whole
 * game, and the people left in each city are compared with a census. Most overflow tests go
 * through one helper that fixes the random seed first, because the places of new cities depend on
 * draws. The war tests put two peoples on one node and call the war phase directly. They steer it
 * through the enemy list, the war's duration and the distance between the cities.
 */
#include "rules/turn/expansion.h"
#include <cmath>
#include "base/random.h"
#include "fixture.h"
#include "rules/turn/phases.h"
#include "rules/turn/territory.h"
#include "support/running_sums.h"

namespace vanteris::test {
namespace {

class Expansion : public TurnTest {
protected:
    // With a city from an earlier turn.
    Lieu SettleOn(ClasseNode classe, int inhabitants) {
        // Clearing bNouveau matters on a globe, where a city still marked new founds nothing and
        // its excess stays at home.
        const Lieu lieu = Settle(player, inhabitants);
        lieu.node->cClasseNode = classe;
        lieu.ville->bNouveau = 0;
        return lieu;
    }

    // The inhabitants of each city; -1 for a destroyed one.
    static Numbers Census(const Pop& pop) {
        // The -1 keeps a destroyed city apart from a living one with 0 people, and positions in
        // the list still match the order in which cities were added.
        Numbers census;
        for (const Ville& ville : pop.pLVilles) census.push_back(ville.bDetruite ? -1 : ville.iPopu);
        return census;
    }

    // Reseeding on each call makes the first draws the same in every pass of a loop. The check
    // afterwards runs on the whole game, so people lost or doubled on the way would show even
    // where a census looks right.
    void Overflow() {
        SeedRand(1);
        fnFinTour_Debordement(partie);
        EXPECT_EQ(InhabitantFaults(partie), "");
    }
};

// The first city keeps 1000 and sends off 700. The destroyed city is passed over, 500 fill the
// third to 1000, and the last 200 raise the fourth to 900. The empty city, no longer new, ends up
// destroyed.
TEST_F(Expansion, ExcessPassesToTheNextLivingCity) {
    Pop& pop = *SettleOn(NodePlanete, 1700).pop;
    AddCity(pop, 0).bDetruite = 1;
    AddCity(pop, 500);
    AddCity(pop, 700);
    AddCity(pop, 0).bNouveau = 0;
    Overflow();
    EXPECT_EQ(Census(pop), (Numbers{1000, -1, 1000, 900, -1}));
}

// No god 77 is in the game, so the 500 too many are not even moved to the city that has room for
// them.
TEST_F(Expansion, ThePeopleOfAGodThatIsGoneStay) {
    Pop& pop = *SettleOn(NodePlanete, 1500).pop;
    AddCity(pop, 500);
    DonnePopA(pop, 77);
    Overflow();
    EXPECT_EQ(Census(pop), (Numbers{1500, 500}));
}

// The radius is 36 half-degrees, and the first direction drawn is (+, -).
TEST_F(Expansion, AGlobeIsSettledOneRadiusAwayAndAcrossThePole) {
    // 0.319977 radians are 36.67 half-degrees, of which 36 are used. In the second case -170 - 36
    // = -206 passes the pole at -180 and is folded back to -154, while the azimuth turns by half a
    // circle, 36 - 360 = -324.
    for (const auto& [tilt, expected] :
         {std::pair(0.0, Spot{36, -36}), std::pair(-170.5, Spot{-324, -154})}) {
        const Lieu lieu = SettleOn(NodePlanete, 1500);
        lieu.ville->dTang = tilt * Pi / 360;
        EXPECT_NEAR(dfnRayonInfluencePop(*lieu.pop, *lieu.node), 0.319977, 1e-6);
        Overflow();
        ASSERT_EQ(Census(*lieu.pop), (Numbers{1000, 500}));
        EXPECT_NEAR(lieu.pop->pLVilles.Last()->dAzim * 360 / Pi, expected.a, 0.01);
        EXPECT_NEAR(lieu.pop->pLVilles.Last()->dTang * 360 / Pi, expected.b, 0.01);
    }
}

TEST_F(Expansion, OnAGlobeACityOfThisTurnFoundsNothing) {
    const Lieu lieu = SettleOn(NodePlanete, 1500);
    lieu.ville->bNouveau = 1;
    Overflow();
    EXPECT_EQ(Census(*lieu.pop), Numbers{1500});
    EXPECT_EQ(TakeMessages(player), Ids{"E0040101"});
    EXPECT_EQ(Pleas(*lieu.pop), Numbers{5});
}

// The step is 195 + 41 + 1, or 168 along each axis of a diagonal, and the first direction drawn is (-, +).
TEST_F(Expansion, APlaneIsSettledAStepAway) {
    const Lieu lieu = SettleOn(NodeSpecial, 1500);
    Overflow();
    // 237 divided by the square root of 2 is 167.6, rounded to 168. The 41 is the first number
    // drawn from seed 1.
    ASSERT_EQ(Census(*lieu.pop), (Numbers{1000, 500}));
    EXPECT_EQ(lieu.pop->pLVilles.Last()->dAzim, -168);
    EXPECT_EQ(lieu.pop->pLVilles.Last()->dTang, 168);
}

TEST_F(Expansion, APlaneTakesEverybodyInCitiesThatKeepTheirDistance) {
    const Lieu lieu = SettleOn(NodeSpecial, 99500);
    Overflow();
    Numbers full(99, 1000);
    full.push_back(500);
    EXPECT_EQ(Census(*lieu.pop), full);
    for (const Ville& a : lieu.pop->pLVilles) {
        const auto crowds = [&](const Ville& b) {
            return std::hypot(a.dAzim - b.dAzim, a.dTang - b.dTang) < 195;
        };
        // The one match is the city itself, at distance 0, so no two cities lie closer than 195.
        EXPECT_EQ(lieu.pop->pLVilles.CountIf(crowds), 1);
    }
}

TEST_F(Expansion, AStrangerInTheWayBecomesAnEnemy) {
    const Lieu lieu = SettleOn(NodeSpecial, 1500);
    const Lieu other = AddNeighbour(lieu, player);
    // The new city would stand at (-168, 168), and this puts the stranger 194 from it, one less
    // than the distance required. Founding fails, the 500 stay, and both peoples list each other
    // as enemies although they share a god.
    other.ville->dAzim = -168 - 194;
    other.ville->dTang = 168;
    Overflow();
    EXPECT_EQ(Census(*lieu.pop), Numbers{1500});
    EXPECT_EQ(TakeMessages(player), (Ids{"E0030101", "E0030201", "E0040101"}));
    EXPECT_EQ(Pleas(*lieu.pop), (Numbers{5, 7}));
    EXPECT_EQ(lieu.pop->pLIdEnnemis, Ident{other.pop->iIdent});
    EXPECT_EQ(other.pop->pLIdEnnemis, Ident{lieu.pop->iIdent});
}

TEST_F(Expansion, OnAGlobeEnmityDependsOnAggression) {
    for (int aggression : {0, 12}) {
        const Lieu lieu = SettleOn(NodePlanete, 1500);
        lieu.pop->race.aiCarac[CaracAgressivite] = aggression;
        const Lieu other = AddNeighbour(lieu, rival);
        // 0.3 radians are about 34 half-degrees, close to the spot at (36, -36) that seed 1 leads
        // to. No city is founded in either pass; aggression decides only whether a war begins.
        other.ville->dAzim = 0.3;
        other.ville->dTang = -0.3;
        SeedRand(1);
        EXPECT_FALSE(ifnFondeVilles(partie, lieu));
        EXPECT_EQ(lieu.pop->pLIdEnnemis.Count(), aggression ? 1 : 0);
        EXPECT_EQ(lieu.pop->iDureeGuerre, aggression ? 1 : 0);
    }
}

// 301 attackers meet 201 defenders.
TEST_F(Expansion, Battles) {
    // A -1 stands for a people wiped out, which must also set bMorte. The score is the attacker's
    // and the defender gets its negative. It can be -3 even when the attacker survives and the
    // defender does not, as in the third row.
    const struct {
        int attack, defence, attackersLeft, defendersLeft, score;
    } cases[] = {{4, 1, 820, -1, 3},
                 {2, 2, 620, 240, 3},
                 {1, 2, 850, -1, -3},
                 {0, 2, -1, 460, -3},
                 {12, 10, -1, 950, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        const Lieu a = SettleOn(NodePlanete, 1000), b = AddNeighbour(a, rival);
        a.pop->race.aiCarac[CaracAttaque] = c.attack;
        b.pop->race.aiCarac[CaracDefense] = c.defence;
        a.pop->race.aiCarac[CaracAgressivite] = b.pop->race.aiCarac[CaracAgressivite] = 3;
        a.pop->pLIdEnnemis = {b.pop->iIdent};
        // A war that enters the phase at 2 is past its preparation, so this single call fights the
        // battle and leaves 3.
        a.pop->iDureeGuerre = 2;
        fnFinTour_Guerres(partie);
        EXPECT_EQ(Census(*a.pop), Numbers{c.attackersLeft});
        EXPECT_EQ(Census(*b.pop), Numbers{c.defendersLeft});
        EXPECT_EQ((Numbers{a.pop->bMorte, b.pop->bMorte}),
                  (Numbers{c.attackersLeft < 0, c.defendersLeft < 0}));
        EXPECT_EQ((Numbers{a.pop->cEtatguerre, b.pop->cEtatguerre, a.pop->iDureeGuerre}),
                  (Numbers{c.score, -c.score, 3}));
        EXPECT_EQ(InhabitantFaults(partie), "");
        // Pairs from earlier rows stay in the game, and without this they would go on fighting in
        // later calls.
        a.pop->pLIdEnnemis.Clear();
    }
}

TEST_F(Expansion, AWarIsPreparedThenPausesUntilTheEnemyIsInRange) {
    const Lieu a = SettleOn(NodeSpecial, 1000), b = AddNeighbour(a, rival);
    b.ville->dAzim = 195;
    ifnAjouteAction(a.pop->pLActions,
                    {.cClasse = ActionOrdre, .iIdDemande = 1, .iIdPopCible = b.pop->iIdent});
    // At 195 the enemy is just out of reach. The count climbs to 2, the attack that would follow
    // gives -1 instead, and preparation starts again. The five turns bring one message in all.
    for (int duration : {1, 2, -1, 1, 2}) {
        fnFinTour_Guerres(partie);
        EXPECT_EQ(a.pop->iDureeGuerre, duration);
    }
    EXPECT_EQ(TakeMessages(player), Ids{"E0030101"});
    EXPECT_EQ(b.ville->iPopu, 1000);
    // One unit nearer is within reach, and with the count back at 2 the next call strikes.
    b.ville->dAzim = 194;
    fnFinTour_Guerres(partie);
    EXPECT_LT(b.ville->iPopu, 1000);
}

}  // namespace
}  // namespace vanteris::test
