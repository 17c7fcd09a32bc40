/*
 * Exercises the base screen with queued mouse, keyboard, window and network messages: widget hits,
 * tooltips, the cursor, text entry, the help and the standard loop. Messages go into the headless
 * queue, `RunInput` polls and draws until they are taken, and the tests then read the screen's
 * fields or the pixels. The background is black, so any lit pixel in `BackBuffer` was drawn by the
 * code under test.
 */
#include "base/pump.h"
#include "base/settings.h"
#include "support/ui.h"
#include "ui/info_text.h"
#include "ui/poll_hooks.h"

namespace vanteris {
namespace {

using namespace platform;
using namespace platform::headless;
using test::BlockSprite;
using test::FrameColour;

class Input : public test::UiTest {
protected:
    // Past the first poll, which takes no message.
    Input() { RunInput(); }

    // Gives an empty id when none was clicked, and the last one of the list when several were.
    WidgetId ClickAmong(std::initializer_list<WidgetId> ids, int x, int y) {
        WidgetId clicked;
        Click(x, y);
        RunInput([&] {
            for (const WidgetId id : ids)
                if (screen.Clicked(id)) clicked = id;
        });
        return clicked;
    }

    // The top left of what shows on the black background: for a tooltip, its halo, 11 pixels above the pen.
    static std::optional<Point> FirstLitPixel() {
        // The search goes row by row, so it finds the leftmost pixel of the topmost lit row.
        const auto lit = std::ranges::find_if(BackBuffer.pixels, [](Pixel pixel) { return pixel != 0; });
        const int index = static_cast<int>(lit - BackBuffer.pixels.begin());
        if (index == ScreenPixels) return std::nullopt;
        return Point{index % ScreenWidth, index / ScreenWidth};
    }

    std::string Enter(int size, std::string_view initial, const std::function<void()>& typing) {
        typing();
        PostKey(KeyEnter);
        // The typing and the Enter key are queued before the entry loop starts. The empty script
        // adds no steps, only the minute after which a loop that does not end fails the test.
        Script({});
        return screen.InputText(size, {320, 240}, initial, {});
    }
};

TEST_F(Input, TheTopmostButtonTakesTheClickBeforeAnyOtherWidget) {
    const SpritePtr sprite = BlockSprite(1, 40, 40);
    const WidgetId lower = screen.AddImageButton(sprite, {}, {100, 100});
    const WidgetId upper = screen.AddImageButton(sprite, {}, {120, 100});
    const WidgetId image = screen.AddImage(BlockSprite(1, 200, 200), 0, {50, 50});
    const WidgetId area = screen.AddArea({200, 200, 100, 100});
    const auto all = {lower, upper, image, area};

    // The buttons span 100 to 140 and 120 to 160 across. Thus 130 lies in both and goes to the
    // upper one, 160 is still its edge, and 161 falls through to the image. At (210, 210) the area
    // added later wins over the image.
    EXPECT_EQ(ClickAmong(all, 110, 110), lower);
    EXPECT_EQ(ClickAmong(all, 130, 110), upper);
    EXPECT_EQ(ClickAmong(all, 160, 140), upper);  // edges count
    EXPECT_EQ(ClickAmong(all, 161, 140), image);
    EXPECT_EQ(ClickAmong(all, 210, 210), area);
    // Once the queued input is through, no event is left on the widget.
    EXPECT_EQ(screen.GetEvent(area), MsgNone);

    // A button that is not interactive lets the click through to the one below, while the lack of
    // a hover image changes nothing.
    screen.SetInteractive(upper, false);
    EXPECT_EQ(ClickAmong(all, 130, 110), lower);
    screen.SetHoverImage(lower, nullptr, 0);
    EXPECT_EQ(ClickAmong(all, 130, 110), lower);
    screen.Park(lower);
    EXPECT_FALSE(ClickAmong(all, 0, 0));
    // Neither the button switched off nor the parked one is listed.
    EXPECT_EQ(screen.LiveWidgets(), (std::vector<Rect>{{50, 50, 200, 200}, {200, 200, 100, 100}}));
    screen.DisableAll();
    EXPECT_FALSE(ClickAmong(all, 210, 210));
}

TEST_F(Input, ATooltipComesToAStillMouseAndStaysOnTheScreen) {
    screen.AddArea({0, 0, 640, 300}, {.help = std::string(20, 'A')});  // 300 wide
    screen.AddArea({0, 400, 640, 80});
    // The halo is centred on the mouse and starts 31 pixels above it: 320 - 150 = 170 and 100 - 31
    // = 69. Near a side it stops 20 pixels from the edge, so 100 - 150 becomes 20 and 600 - 150
    // becomes 640 - 300 - 20 = 320. At the top, 10 - 31 becomes 11. The last area has no help to
    // show.
    const std::pair<Point, std::optional<Point>> cases[] = {{{100, 100}, Point{20, 69}},
                                                            {{600, 100}, Point{320, 69}},
                                                            {{320, 10}, Point{170, 11}},
                                                            {{320, 450}, {}}};
    for (const auto& [mouse, halo] : cases) {
        MoveMouse(mouse.x, mouse.y);
        // The delay lies between 80 and 160 ms. The dark screen at 80 also shows that the move
        // took away the tooltip of the case before.
        Wait(80);
        EXPECT_EQ(FirstLitPixel(), std::nullopt);
        Wait(80);
        EXPECT_EQ(FirstLitPixel(), halo);
    }

    MoveMouse(100, 100);
    Wait(160);
    // Twenty frames last well beyond the delay, so the pressed button is what keeps the tooltip
    // away.
    PostMessage(MouseMessage(MsgLeftDown, 100, 100, LeftButton));
    for (int frame = 0; frame < 20; ++frame) {
        RunInput();
        EXPECT_EQ(FirstLitPixel(), std::nullopt);
    }
}

TEST_F(Input, TheCursorShowsInTheWindowOnlyAndLeavesNoTrail) {
    // The cursor is drawn on the window's picture and not in `BackBuffer`, so the two are checked
    // apart.
    const auto shownAt = [&](int x, int y) { return machine.picture[y * ScreenWidth + x]; };
    MoveMouse(50, 60);
    RunInput();
    EXPECT_EQ(shownAt(50, 60), FrameColour(0));
    PostMessage(MouseMessage(MsgLeftDown, 80, 60, LeftButton));
    RunInput();
    EXPECT_EQ(shownAt(50, 60), 0);
    // With the button down the cursor shows frame 2 instead of frame 0.
    EXPECT_EQ(shownAt(80, 60), FrameColour(2));
    EXPECT_EQ(FirstLitPixel(), std::nullopt);
    screen.HideMouseCursor();
    RunInput();
    EXPECT_EQ(shownAt(80, 60), 0);
    // A new screen starts with the last known mouse position rather than at zero.
    EXPECT_EQ(Ecran().mouseX, 80);
}

TEST_F(Input, EachKeyIsReportedOnceAndOnlyAltF4Closes) {
    using Report = std::tuple<int, int, char>;
    std::vector<Report> reports;
    PostKey(KeyF4);
    PostMessage({MsgSystemKeyDown, KeyF4});
    Type("A%");
    PostKey(KeyEscape);
    PostKey(KeyLeft);
    PostKey(KeyHome);
    int lefts = 0;
    RunInput([&] {
        reports.emplace_back(screen.lastMessage, screen.lastKey, screen.typedChar);
        lefts += screen.KeyPressed(KeyLeft);
    });
    // Only the F4 sent as a system key arrives as a message. The percent sign and the left arrow
    // share code 37 and differ in `typedChar` alone, which is why `KeyPressed` must count one
    // arrow. Home leaves no report.
    EXPECT_EQ(reports, (std::vector<Report>{
                           {0, 115, 0}, {115, 115, 0}, {0, 65, 'A'}, {0, 37, '%'}, {0, 27, 27}, {0, 37, 0}}));
    EXPECT_EQ(lefts, 1);
}

TEST_F(Input, WhatThePumpTookReachesTheNextPoll) {
    PostMessage(MouseMessage(MsgLeftDown, 5, 5, LeftButton));
    RunInput();
    PostMessage(MouseMessage(MsgLeftUp, 5, 5));
    PostKey(KeyEscape);
    while (PumpOneMessage()) continue;
    EXPECT_TRUE(screen.PollEvents());
    EXPECT_FALSE(screen.leftHeld);
    EXPECT_FALSE(screen.PollEvents());
    EXPECT_EQ(screen.lastKey, KeyEscape);
}

TEST_F(Input, TheSecretWordFillsTheReserveInPlayOnly) {
    Dieu& dieu = AddPlayer();
    dieu.cRang = 12;
    const auto fluxAfter = [&](std::string_view typed, bool direct) {
        bInterDirect = direct;
        Type(typed);
        RunInput();
        return dieu.iFluxDivin;
    };
    // The word is ignored in direct mode, and so is the variant with a doubled first letter and a
    // space at the end. Typed plainly in play, it raises the flux to the threshold at index 11, as
    // the rank counts from 1.
    EXPECT_EQ(fluxAfter("ambrosia", true), 1000);
    EXPECT_EQ(fluxAfter("aambrosia ", false), 1000);
    EXPECT_EQ(fluxAfter("ambrosia", false), aiSeuilsRang[11]);
}

TEST_F(Input, NetworkMessagesComeOneAPollAndWaitDuringTextEntry) {
    // Static, so that the two hooks can count without captures.
    static int stacked, serviced;
    stacked = 2, serviced = 0;
    ServiceNetworkHook = [] { ++serviced; };
    HandleNetworkMessageHook = [](Ecran&) {
        if (stacked == 0) return false;
        iMsgReseau = --stacked;
        return true;
    };
    // Text entry keeps the network serviced but hands out no message, so both are still stacked
    // afterwards.
    Enter(9, "", [] {});
    EXPECT_GT(serviced, 0);
    EXPECT_EQ(stacked, 2);

    // The first poll after the text entry takes no message either, or the loop below would not
    // start at 1.
    screen.PollEvents();
    PostKey(KeyUp);
    // The first two polls hand out a network message each. The third has none, so the number is
    // back at -1, and it finds the key instead.
    for (const int expected : {1, 0, -1}) {
        EXPECT_TRUE(screen.PollEvents());
        EXPECT_EQ(iMsgReseau, expected);
    }
    EXPECT_EQ(screen.lastKey, KeyUp);
}

TEST_F(Input, TextEntryFiltersLimitsAndFallsBackOnItsInitialText) {
    // The size counts one place more than the text can hold, so 8 gives seven characters, and 250
    // is the limit however large the size.
    EXPECT_EQ(Enter(8, "", [] { Type("abcdefghij"); }), "abcdefg");
    EXPECT_EQ(Enter(1000, "", [] { Type(std::string(300, 'x')); }).size(), 250U);
    EXPECT_EQ(Enter(32, "", [] { Type("  a!\"/\\:\xE9-(1)"); }), "a\xE9-(1)");
    EXPECT_EQ(Enter(32, "Zeus", [] { PostKey(KeyBackspace), Type("x"); }), "Zeux");
    // Delete empties the whole entry, while Backspace takes one character.
    EXPECT_EQ(Enter(32, "Zeus", [] { PostKey(KeyDelete), Type("Ra"); }), "Ra");
    // Escape gives the initial text, still subject to the rules: the exclamation mark turns into
    // 0xFF and the size of 4 cuts the text to three characters.
    EXPECT_EQ(Enter(4, "Z!us", [] { PostKey(KeyEscape); }), "Z\xFFu");
    // Takes the Enter that `Enter` queued behind the Escape.
    RunInput();
    EXPECT_EQ(FirstLitPixel(), std::nullopt);

    // A close request does not end the entry. It is kept for the screen's own polls, where any one
    // of them may report it.
    EXPECT_EQ(Enter(32, "", [] { PostMessage({MsgClose}), Type("on"); }), "on");
    bool closed = false;
    RunInput([&] { closed |= screen.CloseRequested(); });
    EXPECT_TRUE(closed);
}

TEST_F(Input, NavigationEntriesSurviveRefillsAndARightPressOnlyHelps) {
    const WidgetId ring = screen.AddAnkhPanel({0, 312}, nullptr, 0, {}, std::array{3, 32});
    // Each refill adds the same item again, yet one click must give one choice.
    for (int refill = 0; refill < 50; ++refill) screen.AddNavEntry(3, InterHautLieu);
    screen.AddNavEntry(32, InterAucun);
    std::vector<std::pair<int, int>> choices;
    const auto check = [&] {
        if (screen.CheckNavEntries(ring)) choices.emplace_back(iChoixAnkh, cInterSuivant);
    };
    cInterSuivant = InterNode;

    RightClick(100, 460);
    Script({[] { PostKey(KeyEscape); }});
    RunInput(check);
    Click(72, 460);
    Click(100, 460);
    RunInput(check);
    // The right press reports item 3 but leaves the next screen alone, as does item 32, whose
    // entry is `InterAucun`. Only the left click on item 3 leads to `InterHautLieu`.
    EXPECT_EQ(choices,
              (std::vector<std::pair<int, int>>{{3, InterNode}, {32, InterNode}, {3, InterHautLieu}}));
}

TEST_F(Input, TheEscapeThatClosesTheHelpIsNotTheScreens) {
    PostKey(KeyF1);
    bool helpShown = false;
    // Both steps run inside the help, which the poll below opens and does not return from until
    // the Escape.
    Script({[&] { helpShown = FirstLitPixel().has_value(), PostKey(KeyF1); }, [] { PostKey(KeyEscape); }});
    EXPECT_FALSE(screen.PollEvents());
    EXPECT_TRUE(helpShown);
    EXPECT_EQ(screen.lastKey, 0);
}

TEST_F(Input, AnInfoTextGivesTheBackgroundBack) {
    bTexteVoixOffCreation = true;
    InfoText info(screen);
    info.ShowInfoText("VOA00101");
    RunInput();
    EXPECT_EQ(FirstLitPixel(), (Point{70, 265}));
    // Had hiding copied the current background, the screen would now be lit. It has to give back
    // the black picture that was there before the text.
    BackgroundBuffer.pixels.fill(1);
    info.HideInfoText(true);
    EXPECT_EQ(FirstLitPixel(), std::nullopt);
}

class Stepper : public Ecran {
public:
    // Static, because `Execute` builds the screen itself and the test has no object to ask.
    static inline int steps = 0;

private:
    void OnEscape() override { Leave(InterOptions); }
    void OnFrame() override { steps += IsUnderCursor(arrow) && PressRepeats(repeat); }

    WidgetId arrow = AddArea({0, 0, 50, 50});
    Period repeat{300};
};

TEST_F(Input, TheStandardLoopRepeatsLeavesAndQuits) {
    Stepper::steps = 0;
    // Left over from an earlier screen, this must not end the new one at once.
    bSortieEcran = true;
    std::vector<std::function<void()>> script(50, [] {});  // 800 ms
    script.front() = [] { PostMessage(MouseMessage(MsgLeftDown, 9, 9, LeftButton)); };
    script.back() = [] { PostKey(KeyEscape); };
    Script(script);
    Execute<Stepper>();
    // The held press counts at once and again after 300 and 600 ms. The next would come at 900,
    // but the Escape ends the loop at about 800.
    EXPECT_EQ(Stepper::steps, 3);
    EXPECT_EQ(cInterSuivant, InterOptions);
    EXPECT_TRUE(InputTaken());

    // Leaving a screen does not quit the game, whereas closing the window does.
    Script({[] { bSortieEcran = true; }});
    Execute<Stepper>();
    EXPECT_FALSE(bQuitter);
    PostMessage({MsgClose});
    Execute<Stepper>();
    EXPECT_TRUE(bQuitter);
    // When the nested screens are gone, the fixture's own is current again.
    EXPECT_EQ(CurrentScreen(), &screen);
}

}  // namespace
}  // namespace vanteris
