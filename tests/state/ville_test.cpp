/*
 * Checks how founding, destroying, emptying and moving cities changes the inhabitants, degenes and
 * faith kept for city, population, node and bubble, and how their values follow. The fixture
 * settles one city of 1000 for god 1; each test changes it and compares the copies of the sums.
 * With the fixture's race ten inhabitants make one degene, so 1000 people stand for 100.
 */
#include <climits>

#include "base/random.h"
#include "state/valeurs.h"
#include "support/world.h"

namespace vanteris {
namespace {

class Cities : public test::WorldTest {
protected:
    // The planet's own 100 counts in the node and the bubble.
    static void ExpectSums(const Lieu& place, int popu, int degenes) {
        for (const Site* site : std::array<const Site*, 3>{place.bulle, place.node, place.pop}) {
            EXPECT_EQ(site->iPopu, popu);
            EXPECT_EQ(site->iDegenes, site == place.pop ? degenes : degenes + 100);
        }
    }
    void Remove(int count) { fnRetireHabitantsVille(lieu.bulle, *lieu.node, pop, ville, count); }
    // Writes city and population alike but leaves iPopu alone, so levels that do not add up to it
    // make the record disagree with the count.
    void SetFaith(const Foi& foi) { *ville.pLFoi.First() = *pop.pLFoi.First() = foi; }

    Dieu& dieu = AddGod();
    const Lieu lieu = Settle(dieu, 1000);
    Pop& pop = *lieu.pop;
    Ville& ville = *lieu.ville;
};

TEST_F(Cities, FoundingRaisesEverySum) {
    pop.iStyle = 42;
    const Ville& second = AddCity(pop, 505);
    EXPECT_EQ(second.iDegenes, 50);
    EXPECT_EQ(second.iStyle, 42);
    EXPECT_EQ(second.iLoyaute, 10000);
    EXPECT_EQ(*pop.pLFoi.First(), (Foi{.iIdDieu = 1, .pieux = 1505}));
    ExpectSums(lieu, 1505, 150);
}

TEST_F(Cities, ExtremePeoplesNeitherOverflowNorDivideByZero) {
    EXPECT_EQ(AddCity(pop, 2'000'000'000).iDegenes, 200'000'000);
    // The bubble would now hold 4,000,001,000, more than an int can, so its sum must stop at the
    // limit.
    AddCity(pop, 2'000'000'000);
    EXPECT_EQ(lieu.bulle->iPopu, INT_MAX);

    pop.race.iPopuDepart = 0;
    EXPECT_EQ(AddCity(pop).iDegenes, 0);
    EXPECT_EQ(dfnValeurCoutVille(pop, ville), 0);
}

TEST_F(Cities, DestructionTakesTheOwnersFaithOnceAndKillsAnEmptyPopulation) {
    AddPlayer();
    AddCity(pop, 500);
    iSelBulle = iSelPop = iSelRace = 1;
    iSelNode = iSelVille = 2;

    fnDetruitVille(pop, 1);
    // The second call meets a city already destroyed and must subtract nothing: 1500 - 1000 leaves
    // 500 both times.
    fnDetruitVille(pop, 1);
    ExpectSums(lieu, 500, 50);
    EXPECT_EQ(pop.pLFoi.Count(), 1);
    EXPECT_EQ(pop.pLFoi.First()->pieux, 500);
    EXPECT_FALSE(pop.bMorte);

    // A city of the same number elsewhere is not the selected one.
    Pop& elsewhere = *SettleNursery(dieu).pop;
    AddCity(elsewhere);
    for (int number : {1, 2}) fnDetruitVille(elsewhere, number);
    EXPECT_TRUE(elsewhere.bMorte);
    EXPECT_EQ(AdresseSelection(), (Adresse{1, 2, 1, 2}));

    // With its last city gone the population dies, and the selection keeps bubble and node but
    // loses population, city and race.
    fnDetruitVille(pop, 2);
    ExpectSums(lieu, 0, 0);
    EXPECT_TRUE(pop.bMorte);
    EXPECT_EQ(AdresseSelection(), (Adresse{1, 2, -1, -1}));
    EXPECT_EQ(iSelRace, -1);
}

TEST_F(Cities, RemovalIsProportionalAndDrawsTheRemainder) {
    SetFaith({.iIdDieu = 1, .pieux = 500, .athees = 500});
    // Seed 1 draws the levels 5, 5 and 4; only the last has someone.
    SeedRand(1);
    Remove(255);
    // Each level owes 255 * 500 / 1000 = 127.5, cut to 127; the one person still due is drawn from
    // the atheists, who lose 128.
    EXPECT_EQ(*pop.pLFoi.First(), (Foi{.iIdDieu = 1, .pieux = 373, .athees = 372}));
    EXPECT_EQ(ville.iDegenes, 75);
    ExpectSums(lieu, 745, 75);
}

TEST_F(Cities, RemovalEndsWhateverTheFaithRecordHolds) {
    Remove(-5);
    ExpectSums(lieu, 1000, 100);
    // The levels add up to zero while 1000 people are counted, so drawing from the record until
    // 100 are found would never end.
    SetFaith({.iIdDieu = 1, .pieux = 3, .athees = -3});
    Remove(100);
    SetFaith({.iIdDieu = 1});
    Remove(INT_MAX);
    ExpectSums(lieu, 0, 0);
}

TEST_F(Cities, MigrationMovesTheSumsByThoseWhoReallyLeave) {
    const Lieu target = Settle(dieu, 200);
    SetFaith({.iIdDieu = 1, .pieux = 500, .athees = 500});
    // One person in 1000 is half a person of each level, which truncates to nobody. For 101 the
    // shares are 50.5, so 100 people go.
    fnMigreHabitants(1, ville, *target.ville, partie, NodePlanete);
    EXPECT_EQ(ville.iPopu, 1000);

    fnMigreHabitants(101, ville, *target.ville, partie, NodePlanete);
    EXPECT_EQ(*target.pop->pLFoi.First(), (Foi{.iIdDieu = 1, .pieux = 250, .athees = 50}));
    EXPECT_EQ(lieu.node->iPopu, 900);
    EXPECT_EQ(lieu.node->iDegenes, 190);
    EXPECT_EQ(target.node->iDegenes, 130);
    EXPECT_EQ(lieu.bulle->iPopu, 1200);
}

TEST_F(Cities, MigrationOutOfTheNurseryTakesAtMostEveryone) {
    const Lieu nursery = SettleNursery(dieu, 300);
    fnMigreHabitants(100, *nursery.ville, ville, partie, NodePlanete);
    ExpectSums(lieu, 1000, 100);

    // The first round asks for 5000 and gets the 300 there are; the second finds the city
    // destroyed and must add nothing.
    for (int times = 0; times < 2; ++times)
        fnMigreHabitants(5000, *nursery.ville, ville, partie, NodeNursery);
    ExpectSums(lieu, 1300, 130);
    EXPECT_TRUE(nursery.ville->bDetruite);
    EXPECT_EQ(nursery.node->iPopu, 0);
}

TEST_F(Cities, ValuesFollowFaithSpreadAndCivilisation) {
    EXPECT_DOUBLE_EQ(dfnValeurFoiPop(pop, dieu), 240);
    EXPECT_DOUBLE_EQ(dfnValeurCoutPop(pop), 100 * (1 + 1.0 / 51) / 10);

    // Only the population truncates its base.
    pop.iPopu = ville.iPopu = 1005;
    pop.iCivilisation = 9;
    // At civilisation 9 faith is worth ten times the earlier 240, and the cost factor is 7/6
    // instead of 52/51. The base 1005 / 100 is cut to 10 here and stays 10.05 for the city.
    EXPECT_DOUBLE_EQ(dfnValeurNettePop(pop, dieu), 2400 - 10 * 7.0 / 6);
    EXPECT_DOUBLE_EQ(dfnValeurNetteVille(pop, ville, dieu), 2400 - 10.05 * 7 / 6);
    EXPECT_EQ(dfnValeurNetteVille(AddPop(*lieu.node), ville, dieu), 0);

    pop.race.iFacteurFoi = -10;
    EXPECT_DOUBLE_EQ(dfnValeurFoiPop(pop, dieu), -2400);
    dieu.iTypeDieu = DieuTumul;
    EXPECT_DOUBLE_EQ(dfnValeurFoiPop(pop, dieu), 2400);
}

TEST_F(Cities, AGodsSumsCountDeadPopulationsButNotDestroyedPlaces) {
    Settle(dieu).pop->bMorte = 1;
    Settle(dieu).node->bDetruit = 1;
    Settle(AddGod());
    // The fixture's population and the dead one count 240 each; the destroyed node and the other
    // god's settlement add nothing.
    EXPECT_DOUBLE_EQ(dfnSommeFoiDieu(dieu), 480);
    EXPECT_DOUBLE_EQ(dfnSommeCoutDieu(dieu), 20 * 52.0 / 51);
    lieu.bulle->bDetruite = 1;
    EXPECT_EQ(dfnSommeFoiDieu(dieu), 0);
}

}  // namespace
}  // namespace vanteris
