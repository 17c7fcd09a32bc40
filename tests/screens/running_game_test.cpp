#include "screens/common/running_game.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "state/screen_history.h"
#include "state/selection.h"
#include "support/world.h"

namespace vanteris {
namespace {

class StepBack : public test::WorldTest {
protected:
    // The main menu was entered without the way back, as after a lost network game, with these screens in the
    // history, the newest last; and then the options.
    void EnterOptionsAfter(std::initializer_list<Inter> screens) {
        acPileInter.fill(InterAucun);
        cCptInter = 0;
        for (const Inter screen : screens) acPileInter[IndexPileInter(++cCptInter)] = screen;
        cInter = InterOptions;
        bInterDirect = true;
    }

    ~StepBack() override { bInterDirect = false; }
};

// A copy of the world left in memory is played as a game again, with the menu's save and its way back, from
// the last world that the player saw.
TEST_F(StepBack, IntoAWorldStillInMemoryPlaysItAsAGame) {
    AddPlayer();
    struct Case {
        std::initializer_list<Inter> history;
        Inter next;
    };
    for (const auto& [history, next] : {Case{{InterBulleSphere, InterNode}, InterNode},
                                        Case{{InterNode, InterToursAJouer, InterFinTourClient}, InterNode},
                                        Case{{InterVille, InterAchatPouvoirs}, InterVille}}) {
        EnterOptionsAfter(history);
        StepBackIntoGame();
        EXPECT_EQ(cInterSuivant, next);
        EXPECT_EQ(acPileInter[IndexPileInter(cCptInter)], next);
        EXPECT_FALSE(bInterDirect);
    }
}

TEST_F(StepBack, LeavesTheWayDirectWithoutAGameOrOutsideTheWorld) {
    EnterOptionsAfter({InterNode, InterMenuPrincipal});
    StepBackIntoGame();
    EXPECT_EQ(cInterSuivant, InterNode);
    EXPECT_TRUE(bInterDirect);

    // In the wizard, the direct way is the wizard's.
    AddPlayer();
    EnterOptionsAfter({InterCreationRace, InterOptions});
    StepBackIntoGame();
    EXPECT_EQ(cInterSuivant, InterCreationRace);
    EXPECT_TRUE(bInterDirect);

    pMemDieu->bElimine = 1;
    EnterOptionsAfter({InterNode, InterMenuPrincipal});
    StepBackIntoGame();
    EXPECT_TRUE(bInterDirect);
}

// In a game entered as usual, the way back is the history's alone.
TEST_F(StepBack, InAGameFollowsTheHistory) {
    AddPlayer();
    EnterOptionsAfter({InterNode, InterVille, InterOptions});
    bInterDirect = false;
    StepBackIntoGame();
    EXPECT_EQ(cInterSuivant, InterVille);
    EXPECT_FALSE(bInterDirect);
}

}  // namespace
}  // namespace vanteris
