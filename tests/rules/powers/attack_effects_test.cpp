/*
 * Covers the powers that harm others: drains, strikes, the plague and degenesification. The
 * fixture offers a world with a user, a rival and Chaos, and the tests aim a power, use it, then
 * read the flux, the populations and the destruction flags. Where a test needs fresh cases it
 * rebuilds the world, because effects persist from one use to the next. Several sums depend on the
 * order of the random draws.
 */
#include "rules/powers/fixture.h"

namespace vanteris::test {
namespace {

class Attacks : public PowersTest {
protected:
    // The blow is as strong as the power is expensive, so the base cost sets the strength. Rank 1
    // keeps the cost from being multiplied, which lets the tests give exact values.
    int Strike(int strength, int kind, const Adresse& target = {}, int god = 2) {
        SetBaseCost(PouvFluxDivin, strength);
        Action action = Aim(PouvFluxDivin, kind, target);
        action.cRangDieu = 1;
        action.iIdDieuCible = god;
        return Use(action);
    }
};

// What the rival loses is what the user gains. At rank 6 a protection of 4 lowers the take from
// 900 to 300, and one of 8 stops it, while equal ranks still let 166 through. Rank 12 is held to
// the 500 that the rival has.
TEST_F(Attacks, TheEnergyDrainWeighsRanks) {
    const struct {
        std::int8_t rank, protection;
        int flux, drained;
    } cases[] = {{6, 0, 1000, 900}, {6, 4, 1000, 300}, {5, 5, 1000, 166}, {6, 8, 1000, 0}, {12, 0, 500, 500}};
    for (const auto& each : cases) {
        Rebuild();
        User().cRang = each.rank;
        Rival().iFluxDivin = each.flux;
        if (each.protection)
            fnAjoutePouvPerm(Rival().pLIdPouvPerm,
                             {.iIdPouv = PouvProtectionDrain, .cRang = each.protection});
        Use(Aim(PouvDrainEnergie, CibleDieu));
        EXPECT_EQ(User().iFluxDivin, 10000 + each.drained);
        EXPECT_EQ(Rival().iFluxDivin, each.flux - each.drained);
    }
}

// Of the endings 34, 24 and 62 the lowest is 24, so power 8 goes.
TEST_F(Attacks, ThePowerDrainTakesTheLowestThirdDraw) {
    Rival().pLIdPouv = {7, 8, 9};  // their third draws end in 34, 24 and 62
    EXPECT_EQ(Use(Aim(PouvDrainPouvoir, CibleDieu)), 8);
    EXPECT_EQ(Rival().pLIdPouv, Ident({7, 9}));
    EXPECT_TRUE(User().pLIdPouv.Contains(8));

    // The user already holds 8 now: the rival loses it all the same, but the result is 0. It is
    // also 0 when nothing is left to take, and all three uses are journaled.
    Rival().pLIdPouv = {8};
    EXPECT_EQ(Use(Aim(PouvDrainPouvoir, CibleDieu)), 0);
    EXPECT_TRUE(Rival().pLIdPouv.empty());
    EXPECT_EQ(Use(Aim(PouvDrainPouvoir, CibleDieu)), 0);
    EXPECT_EQ(Journaled(), 3);
}

// The result is 1 when the blow uses up the flux: 999 leaves 1 and returns 0, then the last unit
// returns 1.
TEST_F(Attacks, AGodLosesTheStrengthAndChaosFeedsOnIt) {
    EXPECT_EQ(Strike(999, CibleDieu), 0);
    EXPECT_EQ(Strike(1, CibleDieu), 1);
    EXPECT_EQ(Rival().iFluxDivin, 0);
    EXPECT_EQ(Chaos().iFluxDivin, 1000);
    // God 3 is Chaos itself, which loses 500 and gets 200 back from its own loss.
    Strike(500, CibleDieu, {}, 3);
    EXPECT_EQ(Chaos().iFluxDivin, 1000 - 500 + 200);
}

TEST_F(Attacks, AShieldTakesTheWholeBlowAndBreaksOnlyUnderAStrongerOne) {
    Bulle& bulle = *At(Abroad).bulle;
    fnAjoutePouvPerm(bulle.pLPouvPerm, {.iIdPouv = PouvBouclier, .iProtection = 500});
    EXPECT_EQ(Strike(500, CibleBulle, Abroad), 0);
    EXPECT_EQ(bulle.pLPouvPerm.First()->iProtection, 500);
    EXPECT_EQ(Strike(501, CibleBulle, Abroad), 0);
    EXPECT_TRUE(bulle.pLPouvPerm.empty());
    EXPECT_FALSE(bulle.bDetruite);
    // Both blows count, 500 + 501, although the shield let neither of them reach the bubble.
    EXPECT_EQ(bulle.iTumul, 1001);
}

// One unit below the value changes no flag but still returns 1, so the result does not tell
// whether the place fell. The cases share one world and run in this order, with each flag checked
// before its own fatal blow.
TEST_F(Attacks, APlaceFallsToAStrengthOfItsValue) {
    const Lieu lieu = At(Town);
    const struct {
        int kind, value;
        // Read through a function, since the flag has to be fetched again after each strike.
        std::function<int()> fallen;
    } cases[] = {
        {CibleAncre, 5 * 1000 + 1010, [&] { return lieu.node->cAncre; }},
        {CibleBulle, 1110, [&] { return lieu.bulle->bDetruite; }},
        {CibleNode, 1010, [&] { return lieu.node->bDetruit; }},
        {CibleVille, 110, [&] { return lieu.ville->bDetruite; }},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Strike(each.value - 1, each.kind, Town), 1);
        EXPECT_EQ(each.fallen(), 0) << each.kind;
        EXPECT_EQ(Strike(each.value, each.kind, Town), 1);
        EXPECT_EQ(each.fallen(), 1) << each.kind;
    }
    EXPECT_EQ(lieu.bulle->iPopu, 5000);
}

// A civilisation of 15 protects the foreigners and one of 10 does not: they then lose a quarter,
// from 2000 to 1500.
TEST_F(Attacks, ThePlagueSparesTheCivilised) {
    Pop& foreigners = *At({1, 2, 2}).pop;
    foreigners.iCivilisation = 15;
    At(People).pop->iCivilisation = 3;
    // The inhabitants leave through the game's own function, which keeps the totals above the city
    // in step, as the last sum over the bubble requires.
    fnRetireHabitantsVille(At(Town).bulle, *At(Town).node, *At(Town).pop, *At(Town).ville, 999);
    // The size is set too high for so few inhabitants, so the check for 2 shows that the plague
    // works it out again.
    At(Town).ville->cTaille = 5;
    Use(Aim(PouvFleau, CibleNode, Planet));
    EXPECT_EQ(At(Capital).ville->iPopu, 1500);
    EXPECT_EQ(At(Town).ville->iPopu, 50);
    EXPECT_EQ(At(Town).ville->cTaille, 2);
    EXPECT_EQ(foreigners.iPopu, 2000);

    foreigners.iCivilisation = 10;
    Use(Aim(PouvFleau, CibleVille, {1, 2, 2, 1}));
    EXPECT_EQ(foreigners.iPopu, 1500);
    EXPECT_EQ(At(Domain).bulle->iPopu, 1500 + 50 + 1500);
}

// The draws give the fractions 0.51, 0.57, 0.44 and 0.50.
using Degenesification = PowersTest;

// The user gets the drawn fraction and Chaos the rest: 0.51 of 1010 gives 515 and leaves 495, and
// 0.57 of 410 gives 233 and leaves 177. The second use meets a destroyed node, so it pays nothing
// and is not journaled.
TEST_F(Degenesification, OfANodeCountsItsPopulationsTwiceButPaysOnce) {
    for (int use = 0; use < 2; ++use) Use(Aim(PouvDegenesNode, CibleNode, Planet));
    EXPECT_EQ(User().iFluxDivin, 10000 + 515 + 233);
    EXPECT_EQ(Chaos().iFluxDivin, 495 + 177 + 200);
    EXPECT_TRUE(At(Planet).node->bDetruit);
    EXPECT_EQ(Journaled(), 1);
}

TEST_F(Degenesification, OfABubbleDrawsForEachPeopleAndThenItsNode) {
    // Three ways to lose the same bubble, with the same gains expected from each. PouvDegenesTout
    // alone also takes the planet and its people, and the foreigners survive all three.
    for (const Action& action :
         {Aim(PouvDegenesBulle, CibleBulle, Domain), Aim(PouvDegenesBulleCible, CibleSoi, {}, {1}),
          Aim(PouvDegenesTout, CibleSoi)}) {
        SCOPED_TRACE(action.iIdPouvoir);
        Rebuild();
        for (int use = 0; use < 2; ++use) Use(action);
        // The centre takes the first draw, for nothing.
        EXPECT_EQ(User().iFluxDivin, 10000 + 233 + 176 + 50);
        EXPECT_EQ(Chaos().iFluxDivin, 177 + 200 + 834 + 50);
        EXPECT_TRUE(At(Domain).bulle->bDetruite);
        EXPECT_FALSE(At(Abroad).bulle->bDetruite);
        EXPECT_EQ(At(Planet).node->bDetruit, action.iIdPouvoir == PouvDegenesTout);
        EXPECT_EQ(At(People).pop->bMorte, action.iIdPouvoir == PouvDegenesTout);
        EXPECT_FALSE(At({1, 2, 2}).pop->bMorte);
    }
}

// The division drops the remainder: a tenth of 259 counts as 25.
TEST_F(Degenesification, TheHeritageIsATenthOfTheLastBubble) {
    At(Abroad).bulle->iDegenes = 259;
    EXPECT_EQ(Use(Aim(PouvHeritage, -1)), 25);
}

}  // namespace
}  // namespace vanteris::test
