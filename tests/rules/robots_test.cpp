/*
 * Checks how computer-played gods spend their turn. A robot lists candidate actions, ranks them,
 * carries out the best and repeats until a cap, its flux or the clock stops it. The tests either
 * read the candidates through Listed and Candidates or measure what a turn costs through
 * SpentInATurn. Listing can itself move the robot's plan on and draws from the shared random
 * generator, so the order and number of calls matter.
 */
#include "rules/robots/robots.h"

#include <gmock/gmock.h>

#include <random>

#include "base/random.h"
#include "platform/system.h"
#include "rules/execution.h"
#include "rules/robots/choice.h"
#include "support/world.h"

namespace vanteris {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RobotTest : public test::WorldTest {
protected:
    // Robot 1 plays on turn 1 but not on turn 2. Level 12 is the highest that still raises the cap
    // on actions.
    RobotTest() {
        partie.iCptTour = 1;
        partie.iNiveau = 12;
    }

    Pouvoir& Teach(int power, int useCost, Ident targets) {
        Pouvoir& pouvoir = AddPower(power, useCost);
        pouvoir.pLIdCibles = std::move(targets);
        robot.pLIdPouv.Add(power);
        // The index by target has to be rebuilt after the target list is set, or the new power
        // would not be found under its targets.
        fnIndexePouvCibles(partie);
        return pouvoir;
    }
    // The power gets a price but is not given to the robot, so it can turn up only as a purchase.
    Pouvoir& Offer(int power, int price, Ident required = {}) {
        Pouvoir& pouvoir = AddPower(power);
        pouvoir.iCoutAchat = price;
        pouvoir.pLIdRequis1 = std::move(required);
        return pouvoir;
    }
    std::vector<Action> Candidates() {
        std::vector<Candidate> candidates;
        fnRobotCandidats(robot, partie, requests, candidates);
        std::vector<Action> actions;
        // One candidate can stand for several equal actions; they are written out so that tests
        // can compare plain lists.
        for (const Candidate& candidate : candidates)
            actions.insert(actions.end(), candidate.count, ActionOf(candidate, robot));
        return actions;
    }
    std::vector<int> Listed(int Action::*field = &Action::iIdPouvoir) {
        std::vector<int> values;
        for (const Action& action : Candidates()) values.push_back(action.*field);
        return values;
    }
    // Runs the robots' step for the whole game but measures this robot's flux alone.
    int SpentInATurn() {
        const int before = robot.iFluxDivin;
        fnFinTour_Robots(partie);
        return before - robot.iFluxDivin;
    }

    // Number 1, with 1000 flux and a sleep threshold of 100.
    Dieu& robot = AddGod();
    RequestCounter requests;
};

TEST_F(RobotTest, SharesTenSecondsAmongTheGodsOfATurn) {
    // Half the gods, rounded up, share the time, which fits robots that play every second turn: 9
    // gods give 10000 / 5 = 2000. With no gods the full time remains instead of a division by
    // zero.
    for (auto [gods, budget] :
         {std::pair{0, 10000u}, {2, 10000}, {3, 5000}, {6, 3333}, {8, 2500}, {9, 2000}}) {
        partie.iNbDieux = gods;
        EXPECT_EQ(RobotTimeBudget(partie), budget) << gods;
    }
}

TEST_F(RobotTest, PlaysEverySecondTurnWhileAwake) {
    Settle(robot);
    Teach(PouvImplanteFoi, 10, {CibleVille});
    EXPECT_GT(SpentInATurn(), 0);
    // Each flag is set alone and cleared again, so that a refusal has a single cause.
    for (int* hindrance : {&robot.bEndormi, &robot.bElimine}) {
        *hindrance = 1;
        EXPECT_EQ(SpentInATurn(), 0);
        *hindrance = 0;
    }
    robot.iTypeDieu = DieuJoueur;
    EXPECT_EQ(SpentInATurn(), 0);
    robot.iTypeDieu = DieuRobot;
    partie.iCptTour = 2;
    EXPECT_EQ(SpentInATurn(), 0);
}

TEST_F(RobotTest, StopsAtTheCapOfTheLevelOrOfItsFlux) {
    const Lieu lieu = Settle(robot);
    Teach(PouvImplanteFoi, 10, {CibleVille});
    // With nothing ranked after its action, a robot has no reason to go on.
    EXPECT_EQ(SpentInATurn(), 10);

    // With two cities a second action is ranked after the first and the robot goes on. The cap is
    // two actions per level, with the level held between 1 and 12: level 99 gives 24 actions of 10
    // flux, or 240. The servant is not bound by this cap and goes from 1000 down to 110.
    AddCity(*lieu.pop);
    // A servant stops at 110, where the cost equals what it can spare.
    for (auto [kind, level, spent] : {std::tuple{DieuRobot, 0, 20},
                                      {DieuRobot, 1, 20},
                                      {DieuRobot, 12, 240},
                                      {DieuRobot, 99, 240},
                                      {DieuTumul, 3, 60},
                                      {DieuServiteur, 1, 890}}) {
        robot.iTypeDieu = kind;
        robot.iFluxDivin = 1000;
        partie.iNiveau = level;
        EXPECT_EQ(SpentInATurn(), spent) << kind << " at level " << level;
    }
}

TEST_F(RobotTest, TheClockStopsAServantThatPaysNothing) {
    AddCity(*Settle(robot).pop);
    Teach(PouvGratuit13, 0, {CibleVille});
    robot.iTypeDieu = DieuServiteur;
    // 200 gods leave 10000 / 100 = 100 milliseconds, and the loop ends once the clock has passed
    // them. Neither the flux nor the cap can end it here, as the power is free and the god a
    // servant.
    partie.iNbDieux = 200;
    const std::uint32_t start = platform::Ticks();
    fnFinTour_Robots(partie);
    EXPECT_NEAR(platform::Ticks() - start, 101, 1);
}

TEST_F(RobotTest, UsesTheCheapestPowerAndBuysOnlyWhenNoUseIsAffordable) {
    Settle(robot);
    Pouvoir& dearer = Teach(PouvFoiContreLoyaute, 450, {CibleVille});
    Teach(PouvImplanteFoi, 400, {CibleVille});
    // After the first turn 200 flux remain, 100 above the sleep threshold. That would pay for this
    // purchase of 10, yet it is not made.
    Offer(PouvVueUnivers, 10);
    // It gives up as soon as it cannot pay what it had ranked next.
    EXPECT_EQ(SpentInATurn(), 400 + 400);

    robot.iFluxDivin = 1000;
    dearer.iCoutUsage = 550;
    EXPECT_EQ(SpentInATurn(), 400 + 400 + 10);
    EXPECT_TRUE(robot.pLIdPouv.Contains(PouvVueUnivers));
}

TEST_F(RobotTest, RequestsNeitherStallItNorCount) {
    const Lieu lieu = Settle(robot);
    AddCity(*lieu.pop);
    Teach(PouvImplanteFoi, 10, {CibleVille});
    // Five requests meet a cap of 2 x 2 = 4 actions and would use it up if answers counted. The
    // four uses at 10 flux still take place, and the city journals hold just four entries.
    for (int i = 0; i < 5; ++i) ifnAjouteDemande(lieu.ville->pLDemandes, {.iIdDieu = robot.iIdent});
    partie.iNiveau = 2;
    EXPECT_EQ(SpentInATurn(), 40);
    EXPECT_EQ(lieu.ville->pLActions.Count() + lieu.pop->pLVilles.Last()->pLActions.Count(), 4);
}

TEST_F(RobotTest, PricesAShieldAtItsRank) {
    robot.cRang = 2;
    Teach(PouvBouclier, 450, {CibleBulle});
    // The cost is 450 x 2 = 900 and 1000 - 100 leaves exactly 900. The cost must be below what can
    // be spared, so one more flux decides it.
    EXPECT_EQ(SpentInATurn(), 0);
    robot.iFluxDivin = 1001;
    EXPECT_EQ(SpentInATurn(), 900);
}

TEST_F(RobotTest, FromRankThreeItFollowsItsPurchasePlan) {
    robot.cRang = 3;
    // The robot aims at this power first. It names itself as a requirement, which must not block
    // it, and PouvVuePlan is replaced in the list by its own requirement, PouvPassif69. The second
    // list is an alternative: owning PouvPassif64 is enough, whatever the first list still lacks.
    Offer(PouvDegenesNode, 5000, {PouvDegenesNode, PouvVuePlan, PouvPassif11}).pLIdRequis2 = {PouvPassif64};
    Offer(PouvVuePlan, 10, {PouvPassif69});
    for (int power :
         {PouvPassif11, PouvPassif64, PouvPassif69, PouvVueUnivers, PouvDissipation, PouvDefenseDivine})
        Offer(power, 10);
    EXPECT_THAT(Listed(), ElementsAre(PouvPassif69, PouvPassif11, PouvPassif64));

    robot.pLIdPouv.Add(PouvPassif64);
    EXPECT_THAT(Listed(), ElementsAre(PouvDegenesNode));
    // At 5000 the goal is out of reach, and the robot buys nothing else while it is the goal.
    EXPECT_EQ(SpentInATurn(), 0);

    robot.pLIdPouv.Add(PouvDegenesNode);
    EXPECT_THAT(Listed(), ElementsAre(PouvVueUnivers));
    robot.pLIdPouv.Add(PouvVueUnivers);
    // The step that only notes its event leaves the robot free for once.
    EXPECT_THAT(Listed(), ElementsAre(PouvPassif11, PouvPassif69, PouvDissipation, PouvDefenseDivine));
    // The same call now gives another list, because the listing before it moved the plan on.
    EXPECT_THAT(Listed(), ElementsAre(PouvDissipation));
    robot.pLIdPouv.Add(PouvDissipation);
    EXPECT_THAT(Listed(), ElementsAre(PouvDefenseDivine));
    robot.pLIdPouv.Add(PouvDefenseDivine);
    EXPECT_THAT(Listed(), ElementsAre(PouvPassif11, PouvPassif69));
}

TEST_F(RobotTest, SurvivesPrerequisitesThatRequireEachOther) {
    robot.cRang = 3;
    Offer(PouvDegenesNode, 10, {PouvVuePlan});
    Offer(PouvVuePlan, 10, {PouvDegenesNode});
    // Neither power can be bought before the other, and the search through their requirements must
    // still come to an end.
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(RobotTest, AYoungRobotFirstPeoplesItsNodesWithRewardingRaces) {
    Node& node = *Settle(robot).node;
    // Only race 2 enters the plan. Race 3 has a faith factor of 0 and waits for the free choice
    // further down, and race 4 cannot be created.
    AddRace(2).aiCarac[CaracAttaque] = 13;
    AddRace(3).iFacteurFoi = 0;
    AddRace(4).bCreable = 0;
    Teach(PouvCreationPop, 0, {CibleNode});
    Offer(PouvVueUnivers, 10);

    // From seed 1 the generator gives 41 and 18467.
    SeedRand(1);
    const std::vector<Action> plan = Candidates();
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(AdresseCible(plan[0]), AdresseDe(node));
    EXPECT_EQ(std::tuple(plan[0].iParam1, plan[0].iParam2, plan[0].iParam6, plan[0].iParam18),
              std::tuple(2, -1, 13, 1000));
    // The draws are taken modulo 360: 41 stays as it is, and 18467 % 360 = 107.
    EXPECT_EQ(plan[0].dParam1, 41 / 720.0);
    EXPECT_EQ(plan[0].dParam2, (180 - 107) / 360.0);

    // With the plan exhausted comes the purchase, then any creatable race, until the node is full.
    AddPop(node, 2);
    EXPECT_THAT(Listed(&Action::iParam1), ElementsAre(-1, 3));
    // Settle's people, the one of race 2 and these four make six, and the node takes no more.
    for (int i = 0; i < 4; ++i) AddPop(node);
    EXPECT_THAT(Listed(), ElementsAre(PouvVueUnivers));
}

TEST_F(RobotTest, ListsFromTheNodeDownThenTheBubble) {
    const Lieu lieu = Settle(robot);
    // Without the god's permission the second city adds nothing to the lists below.
    AddCity(*lieu.pop).pLIdDieuxAutorises.Remove(robot.iIdent);
    Teach(PouvConvertitAthees, 1, {CibleAthees, CibleHabitant});
    Teach(PouvBouclier, 1, {CibleBulle, CibleNode, CiblePop, CibleVille, CibleDieu});
    ifnAjouteDemande(lieu.pop->pLDemandes, {.iIdDieu = robot.iIdent});
    ifnAjouteDemande(lieu.ville->pLDemandes, {.iIdDieu = robot.iIdent + 1});
    ifnAjouteDemande(lieu.ville->pLDemandes, {.iIdDieu = robot.iIdent});

    // 4 is the node, 5 the people, 6 the city, 7 and 17 the targets within the city, and 3 the
    // bubble. Each pair is an answer and a shield. The request to the other god is passed over,
    // and CibleDieu gives no entry.
    EXPECT_THAT(Listed(&Action::iTypeCible), ElementsAre(4, 5, 5, 6, 6, 7, 17, 3));
    EXPECT_THAT(Listed(&Action::iIdEngendreCible), ElementsAre(-1, -1, -1, -1, -1, 1, 1, -1));

    // A second request from the people adds a third 5, while the other places keep their entries.
    ifnAjouteDemande(lieu.pop->pLDemandes, {.iIdDieu = robot.iIdent});
    EXPECT_THAT(Listed(&Action::iTypeCible), ElementsAre(4, 5, 5, 5, 6, 6, 7, 17, 3));
}

TEST_F(RobotTest, WantsANewPlanetOnlyWhenAllOfItsOwnArePeopled) {
    Teach(PouvCreationNode, 1, {CibleBulle});
    Teach(PouvCreationNodeSpecial, 1, {CibleBulle});
    const auto params = [](const Action& a) {
        return std::array{a.iParam1, a.iParam2, a.iParam3, a.iParam4, a.iParam5};
    };
    SeedRand(1);
    const std::vector<Action> all = Candidates();
    // The first thirty entries combine 1 to 10 with 0 to 2: entry 29 has 29 / 3 + 1 = 10 and 29 %
    // 3 = 2. After them come one entry with 10, three with 0, and one each for 11 to 16. The
    // entries checked share one pair of draws, with 73 = 180 - 107.
    ASSERT_EQ(all.size(), 30u + 1 + 3 + 6);
    EXPECT_THAT(params(all[1]), ElementsAre(1, 1, 2, 41, 73));
    EXPECT_THAT(params(all[29]), ElementsAre(10, 2, 2, 41, 73));
    EXPECT_THAT(params(all[30]), ElementsAre(10, 0, 1, 41, 73));
    EXPECT_THAT(params(all[31]), ElementsAre(0, 0, 1, 41, 73));
    EXPECT_THAT(params(all[39]), ElementsAre(16, 2, 1, 41, 73));

    // One planet without people is enough to stop the ordinary creations; the six special ones
    // remain.
    AddPlanet(Home(robot));
    EXPECT_THAT(Listed(&Action::iParam1), ElementsAre(11, 12, 13, 14, 15, 16));
}

// Many candidates and few prices, so that all three keys often tie.
TEST_F(RobotTest, TheShortcutChoosesAsTheWholeRankingDoes) {
    std::vector<Candidate> kinds = {{.cClasse = ActionReponse}};
    for (auto [power, cost] :
         {std::pair{PouvTsunami, 0}, {PouvFleau, 5}, {PouvDeluge, 5}, {PouvBouclier, 900}}) {
        Pouvoir& pouvoir = AddPower(power, cost);
        pouvoir.iCoutAchat = cost;
        kinds.push_back({.pouvoir = &pouvoir});
        kinds.push_back({.cClasse = ActionAchat, .pouvoir = &pouvoir});
    }
    // The cases come from a generator of their own, so that building them does not disturb the
    // game's generator.
    std::mt19937 random(1);
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        // Odd seeds leave the first kind in its place. The list below uses at most the first four
        // kinds, and a single one when seed % 4 is 0, which makes ties frequent.
        std::shuffle(kinds.begin() + seed % 2, kinds.end(), random);
        std::vector<Candidate> candidates(random() % 200);
        RecordList<Action> actions;
        // Action number n comes from sources[n - 1]. The pointers stay valid because candidates is
        // not resized after this.
        std::vector<const Candidate*> sources;
        for (Candidate& candidate : candidates) {
            candidate = kinds[random() % (1 + seed % 4)];
            if (candidate.cClasse == ActionReponse) candidate.count += static_cast<int>(random() % 7);
            for (int i = 0; i < candidate.count; ++i) {
                sources.push_back(&candidate);
                actions.Append(ActionOf(candidate, robot)).iIdent = static_cast<int>(sources.size());
            }
        }

        SeedRand(seed);
        std::vector<const Candidate*> expected;
        for (const Tri& entry : fnRobotNoteCandidats(robot, partie, actions).InOrder(OrdreTri::Croissant)) {
            const Candidate& candidate = *sources[entry.iIdent - 1];
            // Answers ranked ahead of the first other action are skipped; later ones stay, as they
            // can be the second choice.
            if (!expected.empty() || candidate.cClasse != ActionReponse) expected.push_back(&candidate);
        }
        // Fills up with null pointers when fewer than two entries are left, as for an empty list.
        expected.resize(2);
        const std::uint32_t state = RandState();

        // The same seed gives both rankings the same draws, and the state compared at the end
        // shows that the shortcut consumed just as many.
        SeedRand(seed);
        const auto [best, next] = ChooseCandidate(robot, partie, candidates);
        ASSERT_THAT(expected, ElementsAre(best, next)) << seed;
        ASSERT_EQ(RandState(), state) << seed;
    }
}

}  // namespace
}  // namespace vanteris
