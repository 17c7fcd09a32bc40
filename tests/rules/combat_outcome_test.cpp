/*
 * Checks what a finished combat does to the two gods and their peoples. Each test starts from a
 * player and a rival that have both settled, and passes the player as side A.
 */
#include "rules/combat_outcome.h"

#include "support/world.h"

namespace vanteris {
namespace {

class CombatOutcomeTest : public test::WorldTest {
protected:
    Dieu& player = AddPlayer();
    Dieu& rival = AddGod();
    // Must follow the two gods, as members are initialised in the order of declaration.
    Lieu mine = Settle(player);
    Lieu theirs = Settle(rival);
};

TEST_F(CombatOutcomeTest, TheWinnerTakesAll) {
    EXPECT_TRUE(SettleCombat(player, rival, ResultatCombat::DefaiteB, partie));
    EXPECT_EQ(rival.bElimine, 1);
    EXPECT_EQ(theirs.pop->iIdDieu, player.iIdent);
}

TEST_F(CombatOutcomeTest, ADoubleDefeatIsThePlayers) {
    EXPECT_FALSE(SettleCombat(player, rival, ResultatCombat::DoubleDefaite, partie));
    // Both sides fell, but only the player is eliminated and the rival takes the place.
    EXPECT_EQ(std::pair(player.bElimine, rival.bElimine), std::pair(1, 0));
    EXPECT_EQ(mine.bulle->iIdDieu, rival.iIdent);
}

TEST_F(CombatOutcomeTest, OnlyARivalThatStaysFreeFallsAsleep) {
    AddGod();
    player.iFluxDivin = rival.iFluxDivin = 50;
    EXPECT_FALSE(SettleCombat(player, rival, ResultatCombat::RedditionB, partie));
    // The rival that surrenders joins the player's pantheon awake and keeps its people.
    EXPECT_EQ(std::tuple(rival.iIdPere, rival.bEndormi, player.bEndormi), std::tuple(player.iIdent, 0, 1));
    EXPECT_TRUE(player.pLIdDieuxPantheon.Contains(rival.iIdent));
    EXPECT_EQ(theirs.pop->iIdDieu, rival.iIdent);

    EXPECT_FALSE(SettleCombat(player, rival, ResultatCombat::RetraiteB, partie));
    EXPECT_EQ(rival.bEndormi, 1);
}

}  // namespace
}  // namespace vanteris
