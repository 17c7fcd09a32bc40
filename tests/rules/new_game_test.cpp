/*
 * Runs the numbered steps that build a new game and checks what each leaves in the gods, their
 * powers and their first node and people. Some tests call a single step on a hand-made catalogue,
 * and one generates a whole game from small tables. Results that depend on chance are pinned
 * through the sequence of random draws, so an added or removed draw in a step can change them.
 */
#include "rules/new_game.h"

#include <gmock/gmock.h>

#include <set>

#include "base/random.h"
#include "support/small_tables.h"
#include "support/world.h"

namespace vanteris {
namespace {

using testing::ElementsAre;

class NewGameTest : public test::WorldTest {
protected:
    // Numbers of the steps that are tested alone. They have to match those that ifnNouvellePartie
    // understands.
    enum Step { Classes = 4, SecondDomain = 6, Purchases = 7, FirstNode = 8, FirstPop = 9 };

    // The index of requirements is rebuilt after each addition, because a new power can raise the
    // number of those that require an earlier one.
    void AddStarter(int power, int cDepart, int price = 0, Ident required = {}) {
        Pouvoir& pouvoir = AddPower(power);
        pouvoir.cDepart = static_cast<std::int8_t>(cDepart);
        pouvoir.iCoutAchat = price;
        pouvoir.pLIdRequis1 = std::move(required);
        fnIndexePouvRequerants(partie.pLPouvoirs);
    }
};

// Steps 1 to 10 return the number of the next one and 11 returns 0 to end the run. Numbers outside
// the range come back unchanged.
TEST_F(NewGameTest, NumbersItsSteps) {
    for (auto [step, next] : {std::pair{CountSteps, 11}, {11, 0}, {12, 12}, {0, 0}, {-2, -2}})
        EXPECT_EQ(ifnNouvellePartie(partie, step), next);
    EXPECT_EQ(partie.iNbDieux, 0);
    // Empty tables leave the draws with nothing to choose from.
    for (int step = 1; step <= 10; ++step) EXPECT_EQ(ifnNouvellePartie(partie, step), step + 1);
    EXPECT_EQ(partie.pLDieux.Count(), 2);
}

// The player is there before the generation and keeps the flux and the empty home. The list holds
// ten gods for a count of nine, because the DieuTumul at its end is not counted.
TEST_F(NewGameTest, CompletesTheWorldAroundThePlayer) {
    test::UseSmallTables(partie);
    Dieu& player = AddPlayer();
    player.cClasseDieu = 13;
    partie.iNbDieux = 8;
    GenerateGame(partie);

    ASSERT_EQ(partie.iNbDieux, 9);
    ASSERT_EQ(partie.pLDieux.Count(), 10);
    EXPECT_EQ(player.iFluxDivin, 1000);
    EXPECT_EQ(Home(player).iPopu, 0);
    EXPECT_EQ(partie.pLDieux.At(2)->cStrategie, "751693428");
    EXPECT_EQ(partie.pLDieux.Last()->iTypeDieu, DieuTumul);
    // The set starts with the player's portrait, so a robot that took it would fail the insertion.
    std::set<int> portraits = {player.cClasseDieu};
    for (int number = 2; number <= 9; ++number) {
        const Dieu& robot = *partie.pLDieux.Find(number);
        EXPECT_TRUE(portraits.insert(robot.cClasseDieu).second);
        EXPECT_EQ(robot.szNom.view().size(), 5u);
        EXPECT_TRUE(std::ranges::is_permutation(robot.cStrategie.view(), std::string_view("123456789")));
        const Node& node = *Home(robot).pLNodes.Find(robot.iSelNode);
        EXPECT_EQ(std::tuple(node.iTypeNode, node.iTaille, node.iNiveauNode, node.iPopu),
                  std::tuple(2, 2, 2, 1000));
    }
}

// The catalogue has a single domain, so all four robots want its portraits. The player holds 9,
// the first three robots take 13, 5 and 3, and the last has to share 9.
TEST_F(NewGameTest, RobotsTakeTheFirstFreePortraitThenShareOne) {
    AddStarter(PouvClasse14, DepartDomaine);
    AddPlayer().cClasseDieu = 9;
    for (int i = 0; i < 4; ++i) AddGod();
    partie.iNbDieux = 5;
    ifnNouvellePartie(partie, Classes);
    std::vector<int> portraits;
    for (const Dieu& dieu : partie.pLDieux) portraits.push_back(dieu.cClasseDieu);
    EXPECT_THAT(portraits, ElementsAre(9, 13, 5, 3, 9));
    EXPECT_EQ(partie.pLDieux.Last()->pLIdPouv, (Ident{PouvClasse14}));
    EXPECT_THAT(PortraitsOfDomain(PouvFleau), ElementsAre(11, 14, 1));
}

// The powers are added in falling order to tell the catalogue from a sorted list: 41 mod 3 is 2,
// and the third one added is 10.
TEST_F(NewGameTest, DrawsTheSecondDomainInCatalogueOrder) {
    for (int power : {30, 20, 10}) AddStarter(power, DepartSecondDomaine);
    const Dieu& robot = AddGod();
    // The first draw is 41.
    SeedRand(1);
    ifnNouvellePartie(partie, SecondDomain);
    EXPECT_EQ(robot.pLIdPouv, (Ident{10}));
}

// Power 5 is cheaper than power 2 but has requirements, and power 6 is not on sale, so 2 is the
// free one. Power 3 comes next because 5 and 6 require it, while 4 is required by 5 alone.
TEST_F(NewGameTest, TheCheapestPowerIsFreeThenTheMostRequiredComeFirst) {
    AddStarter(1, DepartAchat, 60);
    AddStarter(2, DepartAchat, 50);
    AddStarter(3, DepartAchat, 400);
    AddStarter(4, DepartAchat, 350);
    AddStarter(5, DepartAchat, 10, {3, 4});
    AddStarter(6, 0, 10, {3});
    const Dieu& robot = AddGod();
    Dieu& richer = AddGod();
    // One more unit of flux decides the case: 1001 - 400 - 350 leaves 251, just above the 250 that
    // has to remain.
    richer.iFluxDivin = 1001;
    ifnNouvellePartie(partie, Purchases);

    // Power 4 would leave exactly 250, and the cheaper power 1 does not get its turn.
    EXPECT_EQ(robot.pLIdPouv, (Ident{2, 3}));
    EXPECT_EQ(robot.iFluxDivin, 600);
    EXPECT_EQ(richer.pLIdPouv, (Ident{2, 3, 4}));
    EXPECT_EQ(richer.iFluxDivin, 251);
}

// Race 3 has the highest faith factor but may not be created, so race 2 wins. The price of 100 is
// charged against a flux of 30, which leaves the robot at -70.
TEST_F(NewGameTest, TheFirstPeopleIsTheMostRewardingAndIsChargedRegardless) {
    AddPower(PouvCreationPop);
    DefRace& best = AddRace(2);
    best.iFacteurFoi = 11;
    best.aiCarac[CaracAttaque] = 13;
    DefRace& forbidden = AddRace(3);
    forbidden.iFacteurFoi = 50;
    forbidden.bCreable = 0;
    Dieu& robot = AddGod();
    robot.iFluxDivin = 30;
    // This step has to come first, since it provides the node that iSelNode names and that the
    // people will settle.
    ifnNouvellePartie(partie, FirstNode);
    Node& node = *Home(robot).pLNodes.Find(robot.iSelNode);
    node.dAncreTang = 0.5;
    ifnNouvellePartie(partie, FirstPop);

    ASSERT_EQ(node.pLPop.Count(), 1);
    const Pop& pop = *node.pLPop.First();
    EXPECT_EQ(pop.iIdRace, 2);
    EXPECT_EQ(std::pair(pop.pLVilles.First()->dAzim, pop.pLVilles.First()->dTang), std::pair(0.5, -1.0));
    EXPECT_EQ(robot.iFluxDivin, 30 - 100);

    // The other race now brings 48 and costs 10.
    partie.pLRaces.Find(PlainRace)->iFacteurFoi = 2;
    ifnNouvellePartie(partie, FirstPop);
    EXPECT_EQ(node.pLPop.Count(), 1);
}

}  // namespace
}  // namespace vanteris
