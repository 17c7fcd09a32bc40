/*
 * Runs the powers that change what a city believes and compares the records they leave. A record
 * holds a god and six numbers of people, and a city can hold records for several gods. Some tests
 * look at the city and its population alike, as both keep such records.
 */
#include "rules/powers/fixture.h"

namespace vanteris::test {
namespace {

using FaithPowers = PowersTest;

TEST_F(FaithPowers, ChangeTheUsersLevelsInTheCityAndItsPopulation) {
    const Foi before = {1, 10, 20, 30, 40, 50, 60};
    // Powers 102 to 107 come in pairs that shift one person or a whole level: 102 takes 1 of the
    // 60 and makes 30 into 31, 103 takes all 60 and makes it 90.
    const std::pair<int, Foi> cases[] = {
        {53, {1, 10, 20, 30, 40, 0, 60}},  {54, {1, 10, 20, 30, 40, 50, 0}},
        {55, {1, 10, 20, 30, 0, 50, 60}},  {102, {1, 10, 20, 31, 40, 50, 59}},
        {103, {1, 10, 20, 90, 40, 50, 0}}, {104, {1, 10, 20, 31, 39, 50, 60}},
        {105, {1, 10, 20, 70, 0, 50, 60}}, {106, {1, 10, 20, 31, 40, 49, 60}},
        {107, {1, 10, 20, 80, 40, 0, 60}}, {89, {1, 11, 20, 30, 40, 50, 60}},
    };
    const Lieu lieu = At(Capital);
    // The selected god differs from the user, whose levels must still be the ones that change.
    iSelDieu = 2;
    for (const auto& [power, after] : cases) {
        fnAjouteFoi(lieu.ville->pLFoi, before);
        fnAjouteFoi(lieu.pop->pLFoi, before);
        Use(Aim(power, CibleVille, Capital));
        EXPECT_EQ(*lieu.ville->pLFoi.First(), after) << power;
        EXPECT_EQ(*lieu.pop->pLFoi.First(), after) << power;
    }
    EXPECT_EQ(lieu.ville->iPopu, 3000);
    EXPECT_EQ(Journaled(), 10);
}

TEST_F(FaithPowers, InACityThatDoesNotKnowTheUser) {
    const Adresse foreign = {1, 2, 2, 1};
    const Lieu lieu = At(foreign);
    Use(Aim(PouvDestructHeret, CibleHeretiques, foreign));
    EXPECT_EQ(Journaled(), 0);
    Use(Aim(PouvConvertitHeretiques, CibleVille, foreign));
    EXPECT_EQ(Journaled(), 1);
    EXPECT_EQ(lieu.ville->pLFoi.Count(), 1);

    Use(Aim(PouvImplanteFoi, CibleVille, foreign));
    for (const auto* list : {&lieu.ville->pLFoi, &lieu.pop->pLFoi}) {
        // Both records total 2001: the city's 2000 people and one new believer, who counts in the
        // last level for god 2.
        EXPECT_EQ(*list->First(), Foi({2, 0, 2000, 0, 0, 0, 1}));
        EXPECT_EQ(*list->Last(), Foi({1, 1, 0, 0, 0, 0, 2000}));
    }
}

TEST_F(FaithPowers, FaithIsBoughtWithLoyalty) {
    Ville& ville = *At(Capital).ville;
    ville.iLoyaute = 30;
    Use(Aim(PouvFoiContreLoyaute, CibleVille, Capital));
    EXPECT_EQ(ville.iLoyaute, 28);
    EXPECT_EQ(ifnScoreFoiDieu(ville.pLFoi, 1), 45450);
}

TEST_F(FaithPowers, ARevelationOpensOnePlace) {
    const Lieu lieu = At({1, 2, 2, 1});
    Use(Aim(PouvRevelation, CibleVille, {1, 2, 2, 1}));
    Use(Aim(PouvRevelation, CibleNode, {2, 2}));
    EXPECT_TRUE(lieu.ville->pLIdDieuxAutorises.Contains(1));
    EXPECT_FALSE(lieu.pop->pLIdDieuxAutorises.Contains(1));
    EXPECT_TRUE(At({2, 2}).node->pLIdDieuxAutorises.Contains(1));
}

}  // namespace
}  // namespace vanteris::test
