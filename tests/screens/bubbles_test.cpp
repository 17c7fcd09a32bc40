/*
 * Checks what the universe view makes of the bubbles: where they stand, who may pass their
 * shields, which count as neighbours, which levels show and how their lightning runs. The bubble
 * tests fill the shared partie through one player and AddBubble, then call a single function of
 * the screen or script a whole run of it. The lightning tests need no world and work on a bare
 * Bulle or a bare Lightning.
 */
#include "screens/world/bubbles.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/video/video.h"
#include "screens/entries.h"
#include "screens/world/lightning.h"
#include "support/ui.h"

namespace vanteris {
namespace {

class Bubbles : public test::UiTest {
protected:
    Bulle& AddBubble(int number, int owner = 0) { return ifnCreeBulle(partie, owner, 0, number); }

    Dieu& player = AddPlayer();
};

TEST_F(Bubbles, NumbersBeyondTheTableTakeTheFreePositionsInTurn) {
    AddBubble(2).bDetruite = 1;
    AddBubble(3);
    const Bulle& first = AddBubble(43);
    const Bulle& second = AddBubble(500);
    EXPECT_EQ(UniversePosition(first), (Point3{-250, 0, 110}));  // that of number 2
    EXPECT_EQ(UniversePosition(second), (Point3{-230, 0, 30}));  // that of number 4

    // Positions are worked out from the bubbles that now exist: once number 4 claims its own
    // place, number 500, which had borrowed it, has to move elsewhere.
    for (int number = 4; number <= 42; ++number) AddBubble(number);
    EXPECT_EQ(UniversePosition(second), (Point3{270, 0, -130}));
}

TEST_F(Bubbles, AForeignShieldYieldsOnlyToAHigherRankThatCanPayAndKeepSomething) {
    AddPower(PouvBouclier, 15);
    Bulle& bulle = AddBubble(5, 9);
    // The player's own shield of rank 9 is no obstacle, or rank 4 could not pass. God 8's rank 3
    // stops an equal rank.
    fnAjoutePouvPerm(bulle.pLPouvPerm, {.iIdDieu = 9, .iIdPouv = PouvBouclier, .cRang = 2});
    fnAjoutePouvPerm(bulle.pLPouvPerm, {.iIdDieu = 8, .iIdPouv = PouvBouclier, .cRang = 3});
    fnAjoutePouvPerm(bulle.pLPouvPerm, {.iIdDieu = player.iIdent, .iIdPouv = PouvBouclier, .cRang = 9});

    // The toll is 2 x (15 + 100 x (2 + 1)).
    const struct {
        bool breach;
        std::int8_t rank;
        int flux;
        bool passes;
    } cases[] = {
        {false, 4, 1000, false}, {true, 3, 1000, false}, {true, 4, 630, false}, {true, 4, 631, true}};
    // The toll comes to 630: a flux of 630 would leave nothing and is refused, while 631 passes
    // and keeps 1. A refusal costs nothing.
    for (const auto& each : cases) {
        player.pLIdPouv = each.breach ? Ident{PouvRevelation} : Ident{};
        player.cRang = each.rank;
        player.iFluxDivin = each.flux;
        EXPECT_EQ(PassShields(bulle), each.passes) << each.flux;
        EXPECT_EQ(player.iFluxDivin, each.passes ? 1 : each.flux);
    }
}

TEST_F(Bubbles, OnlyABubbleInLineIsANeighbour) {
    player.pLIdPouv.Add(PouvVueUnivers);
    const Bulle& second = AddBubble(2);
    AddBubble(4);  // exactly 20 away in x
    // The event is the only trace of a marker that the test reads. Nothing here takes it away
    // again, so the case that sets it has to come last.
    DrawNeighbourMarkers(second);
    EXPECT_FALSE(player.pLIdEvents.Contains(SawNeighbour));

    AddBubble(7);  // the same x, but 30 higher
    DrawNeighbourMarkers(second);
    EXPECT_FALSE(player.pLIdEvents.Contains(SawNeighbour));

    DrawNeighbourMarkers(AddBubble(5));  // differs from number 7 in z alone
    EXPECT_TRUE(player.pLIdEvents.Contains(SawNeighbour));
}

TEST_F(Bubbles, AMaskHidesOnlyAnotherGodsLevel) {
    Bulle& home = Home(player);
    for (const auto& [code, owner] : {std::pair{16, player.iIdent}, {12, 9}}) {
        Node* level = ifnCreeNode(partie, owner, home, NodeSpecial, code, 0, 1);
        fnAjoutePouvPerm(level->pLPouvPerm, {.iIdPouv = PouvMasqueNode});
    }
    // God 9's level 11 has no mask and shows, unlike its level 12; the player sees its own level
    // 16 in spite of the mask.
    ifnCreeNode(partie, 9, home, NodeSpecial, 11, 0, 1);
    EXPECT_EQ(VisibleLevels(home), (std::map<int, int>{{11, 4}, {16, 2}}));
}

TEST_F(Bubbles, TheRingHoldsTwelveEvenForAGodInDebt) {
    folder.UseShippedData();
    InitVideoDecoder();
    for (int number = 2; number <= 20; ++number) AddBubble(number, player.iIdent);
    player.iFluxDivin = -1;
    Script({[] { platform::headless::MoveMouse(229, 82); }, [] { platform::headless::RightClick(229, 82); }});
    ExecuteAnneauBulles();
    EXPECT_EQ(cInterSuivant, InterBulleSphere);
    EXPECT_EQ(iSelBulle, 12);
}

TEST(Lightning, FollowsTheBalanceOfItsBubble) {
    const struct {
        int inhabitants, energy, divisor;
        int direction, speed, set;
    } cases[] = {
        {10'000, 100, 1, 0, 16, 0}, {10'000, 0, 1, 1, 14, 0},  // 100 %: too strong for any set
        {0, 7000, 100, -1, 13, 2},                             // 70 %
        {630'000, 0, 100, 1, 0, 1},                            // 63 %
        {0, INT_MAX, 1, -1, 8, 0},                             // 2,147,483,600 %, which leaves 16
    };
    // The direction is the sign of people less energy, where 10,000 people weigh as much as 100
    // energy. The percentage is taken against iNrjImpos after the divisor: 7000 / 100 is 70 of
    // 100. INT_MAX / 100 is 21,474,836, and times 100 that still fits an int.
    for (const auto& each : cases) {
        Bulle bulle;
        bulle.iPopu = each.inhabitants;
        bulle.iDegenes = each.energy;
        bulle.iNrjImpos = 100;
        Lightning lightning;
        lightning.Measure(bulle, each.divisor);
        EXPECT_EQ(std::tuple(lightning.direction, lightning.speed, lightning.set),
                  std::tuple(each.direction, each.speed, each.set));
    }
}

TEST(Lightning, WaitsOutItsCountdownAndWrapsBackward) {
    // The call at 21 uses up the countdown, the one at 41 comes only 20 later and is too soon, and
    // the one at 42 steps back from frame 0 to frame 10.
    Lightning lightning{.direction = -1, .speed = 1, .countdown = 1};
    EXPECT_FALSE(lightning.Advance(21));
    EXPECT_FALSE(lightning.Advance(41));
    EXPECT_TRUE(lightning.Advance(42));
    EXPECT_EQ(lightning.frame, 10);
}

}  // namespace
}  // namespace vanteris
