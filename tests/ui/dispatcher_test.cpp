/*
 * Runs the real screen dispatcher over a table of fake screens to see which ones it enters. `Play`
 * gives each fake screen one step, which sets globals such as `cInterSuivant` as a real screen
 * would, and the dispatcher then picks the next screen from them. The order of the entered numbers
 * is what the tests compare.
 */
#include "ui/dispatcher.h"

#include <deque>

#include "base/settings.h"
#include "state/power_ids.h"
#include "state/screen_history.h"
#include "support/ui.h"
#include "ui/observer.h"

namespace vanteris {
namespace {

using Step = std::function<void()>;
using Screens = std::vector<int>;

class Dispatcher : public test::UiTest {
protected:
    // With both flags off, start-up leads from the splash to the menu, screen 64.
    Dispatcher() { bIntroduction = bModeEnLigne = false; }
    ~Dispatcher() override { ScreenEnteredHook = nullptr; }

    // Each screen entered takes the next step, and the one after the last quits. Gives those entered.
    static Screens Play(std::deque<Step> script) {
        // Static, so that the lambdas below can use them without captures. Both are refilled on
        // each call.
        static std::deque<Step> steps;
        static Screens entered;
        steps = std::move(script);
        // A script of n steps thus enters up to n + 1 screens after the splash, and an empty one
        // enters a single screen.
        steps.emplace_back([] { bQuitter = true; });
        entered.clear();
        ScreenEnteredHook = [](int number) { entered.push_back(number); };

        // The splash records itself, as the hook does not report it: the expected lists hold it
        // once.
        std::vector<ScreenEntry> table = {{OpeningSplash, [] { entered.push_back(OpeningSplash); }}};
        const auto takeStep = [] {
            steps.front()();
            steps.pop_front();
        };
        for (const int number : {4, 5, 6, 8, 14, 40, 42, 44, 48, 52, 53, 64})
            table.push_back({number, takeStep});
        RunScreens(table);
        return entered;
    }

    static Step Ask(int next) {
        return [next] { cInterSuivant = static_cast<std::int8_t>(next); };
    }

    // Starts a game, as the dispatcher's start-up has emptied the world.
    void BeginGame() {
        AddPower(PouvObservation, 80);
        AddPlayer().iSeuilSommeil = 0;
        bInterDirect = false;
    }
};

// `bModeEnLigne` is not cleared before the third run, so the introduction is tried against it.
// Going back from the introduction leads to the menu.
TEST_F(Dispatcher, TheIntroductionWinsOverTheOnlineServiceAndTheMenu) {
    EXPECT_EQ(Play({}), (Screens{OpeningSplash, 64}));
    bModeEnLigne = true;
    EXPECT_EQ(Play({}), (Screens{OpeningSplash, 48}));
    bIntroduction = true;
    EXPECT_EQ(Play({fnRetourInter}), (Screens{OpeningSplash, 44, 64}));
}

TEST_F(Dispatcher, DefeatWinsOverSleepAndSleepOverAnUncoveredCost) {
    // Sleep diverts screen 8 to 52 but lets 53 and 64 through, while an uncovered cost diverts 53
    // to 42 even then. In the last row `bInterDirect` switches off all three diversions.
    const struct {
        bool costUncovered, asleep, beaten, direct;
        int asked, entered;
    } cases[] = {
        {false, false, false, false, 8, 8},  {true, false, false, false, 8, 42},
        {true, true, false, false, 8, 52},   {false, true, false, false, 53, 53},
        {false, true, false, false, 64, 64}, {true, true, false, false, 53, 42},
        {true, true, true, false, 8, 40},    {true, true, true, true, 8, 8},
    };
    for (const auto& each : cases) {
        iToursRestants = 0;
        // The menu takes this step and the screen it leads to takes the quitting one, so the last
        // number entered is the dispatcher's decision.
        const Screens entered = Play({[&] {
            BeginGame();
            if (each.costUncovered) iChoixAnkh = ChoixAnkhCoutNonCouvert;
            pMemDieu->bEndormi = each.asleep;
            pMemDieu->iToursSommeil = 4;
            pMemDieu->bElimine = each.beaten;
            bInterDirect = each.direct;
            Ask(each.asked)();
        }});
        EXPECT_EQ(entered.back(), each.entered) << &each - cases;
        // The turns left are copied for a sleeping god whichever screen is entered, but not for a
        // beaten one.
        EXPECT_EQ(iToursRestants, each.asleep && !each.beaten ? 4 : 0) << &each - cases;
    }
}

TEST_F(Dispatcher, ANumberWithoutScreenIsChargedAndLeadsToTheMenu) {
    // Looking into a rival's bubble costs the 80 of `PouvObservation`, so 1000 flux becomes 920
    // before the missing screen sends the player to the menu. `InterAucun` then ends the run with
    // a message box, and the quitting step is not used.
    const Screens entered = Play({[&] {
                                      BeginGame();
                                      iSelBulle = Home(AddGod()).iIdent;
                                      Ask(InterVue10)();
                                  },
                                  [] {
                                      EXPECT_EQ(pMemDieu->iFluxDivin, 920);
                                      EXPECT_TRUE(bInterDirect);
                                      Ask(InterAucun)();
                                  }});
    EXPECT_EQ(entered, (Screens{OpeningSplash, 64, 64}));
    ASSERT_EQ(machine.boxes.size(), 1U);
    EXPECT_EQ(machine.boxes[0].caption, "Game screen number invalid");
    EXPECT_FALSE(pMemDieu);
}

TEST_F(Dispatcher, GoingBackWalksTheRingEvenAfterItWrapsAndWithoutAGod) {
    std::deque<Step> script = {[] { bInterDirect = false, Ask(8)(); }};
    // Alternates 14 and 8, ending on 8, to push many entries through the history.
    for (int i = 0; i < 150; ++i) script.push_back(Ask(i % 2 ? 8 : 14));
    // Screen 6 asked for twice is entered twice but counts once on the way back, so the first
    // return gives 5 and the second 4. With the history emptied, going back falls to screen 8.
    script.insert(script.end(), {Ask(4), Ask(5), Ask(6), Ask(6), fnRetourInter, fnRetourInter});
    script.emplace_back([] { acPileInter.fill(InterAucun), fnRetourInter(); });
    const Screens entered = Play(script);
    EXPECT_EQ(Screens(entered.end() - 7, entered.end()), (Screens{4, 5, 6, 6, 5, 4, 8}));
}

}  // namespace
}  // namespace vanteris
