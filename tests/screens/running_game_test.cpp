#include "screens/common/running_game.h"

#include <gtest/gtest.h>

#include "state/screen_history.h"
#include "state/selection.h"
#include "support/world.h"

namespace vanteris {
namespace {

class StepBack : public test::WorldTest {
protected:
    // The main menu was entered without the way back, as after a lost network game, and then the options.
    void EnterOptionsFrom(Inter world) {
        acPileInter.fill(InterAucun);
        cCptInter = 0;
        acPileInter[IndexPileInter(++cCptInter)] = world;
        acPileInter[IndexPileInter(++cCptInter)] = InterOptions;
        cInter = InterOptions;
        bInterDirect = true;
    }

    ~StepBack() override { bInterDirect = false; }
};

// A copy of the world left in memory is played as a game again, with the menu's save and its way back.
TEST_F(StepBack, IntoAWorldStillInMemoryPlaysItAsAGame) {
    AddPlayer();
    EnterOptionsFrom(InterNode);
    StepBackIntoGame();
    EXPECT_EQ(cInterSuivant, InterNode);
    EXPECT_FALSE(bInterDirect);
}

TEST_F(StepBack, LeavesTheWayDirectWithoutAGameOrOutsideTheWorld) {
    EnterOptionsFrom(InterNode);
    StepBackIntoGame();
    EXPECT_TRUE(bInterDirect);

    // In the wizard, the direct way is the wizard's.
    AddPlayer();
    EnterOptionsFrom(InterCreationRace);
    StepBackIntoGame();
    EXPECT_EQ(cInterSuivant, InterCreationRace);
    EXPECT_TRUE(bInterDirect);

    pMemDieu->bElimine = 1;
    EnterOptionsFrom(InterNode);
    StepBackIntoGame();
    EXPECT_TRUE(bInterDirect);
}

}  // namespace
}  // namespace vanteris
