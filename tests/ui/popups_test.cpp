/*
 * Runs the modal popups against scripted input and a simulated clock. A modal call returns only
 * when it is closed, so Script queues the steps to be played while it runs, and the checks after
 * the call look at what it returned, drew or left for the screen behind. The tests cover placing,
 * dismissal, nesting, scrolling, questions and timed texts over films.
 */
#include "ui/popups.h"

#include <vector>

#include "base/text.h"
#include "engine/display.h"
#include "rules/messages/texts.h"
#include "support/mvq_streams.h"
#include "support/ui.h"
#include "ui/poll_hooks.h"
#include "ui/scroll_column.h"
#include "ui/text_box.h"

namespace vanteris {
namespace {

using namespace platform;
using namespace platform::headless;

// A line is 20 pixels high, and each further one adds 15.
std::string Lines(int count) { return test::Repeated("a\n", count); }

class PopupTest : public test::UiTest {
protected:
    PopupTest() { fnAnalyseTextesMsg(FromUtf8("|ER000101|Well?§|HPA00701|Help§")); }
    // The message texts are global, so they are released with each test.
    ~PopupTest() override { fnLibereTextesMsg(); }

    // Of the first thing drawn, in reading order. A frame starts 4 pixels before its text.
    static Point FirstPixel() {
        // On a blank buffer the search ends past the last pixel, which gives the point (0,
        // ScreenHeight).
        const auto first = std::ranges::find_if(BackBuffer.pixels, [](Pixel pixel) { return pixel != 0; });
        const int index = static_cast<int>(first - BackBuffer.pixels.begin());
        return {index % ScreenWidth, index / ScreenWidth};
    }

    static int MillisecondsOf(const std::function<void()>& run) {
        const std::uint32_t start = Ticks();
        // Ticks are unsigned, so the difference holds even if the counter wraps during the run.
        run();
        return static_cast<int>(Ticks() - start);
    }

    // Twenty frames: about a second and a half.
    void WriteFilm() {
        folder.Write("film.mvq", test::MvqFile(std::vector<test::MvqChunk>(20, {test::GreyMvqFrame(0), {}})));
    }
};

TEST_F(PopupTest, AMessageGoesWhereItIsAskedOrIsCentred) {
    const struct {
        int lines;
        PopupPlace asked;
        Point text;
    } cases[] = {
        {1, {300, 40, 50}, {40, 50}},   {1, {5}, {310, 230}},           {1, {900}, {20, 230}},
        {1, {300, 400, 50}, {170, 50}}, {9, {300, 40, 200}, {40, 170}},  // 140 high
        {30, {300, 40, 21}, {40, 90}},                                   // held to 300
    };
    for (const auto& [lines, asked, text] : cases) {
        MessagePopup(screen, Lines(lines), asked, {.wait = false});
        EXPECT_EQ(FirstPixel(), (text - Point{4, 4})) << lines << " lines, width " << asked.width;
    }
}

// The shipped popup font's tails end on the 15th row under the pen and their shadow on the 16th, which the
// box's last line shows, so that a tail reads whole.
TEST_F(PopupTest, TheLastLineOfABoxShowsItsTailsShadow) {
    UseShippedFonts();
    const auto rowUnder = [&](std::string_view text) {
        MessagePopup(screen, text, {300, 40, 50}, {.wait = false});
        const auto row = BackBuffer.Row(50 + BoxLineStep);
        // Copied, because the next popup draws over the same row.
        return std::vector<Pixel>(row.begin() + 40, row.begin() + 340);
    };
    // The letters of the second word have no tails, so equal rows would mean that the tails were
    // cut off.
    EXPECT_NE(rowUnder("gjpqy"), rowUnder("xnm"));
}

TEST_F(PopupTest, APowersHelpOpensNearTheTop) {
    Point corner;
    // The corner is read while the help is open; Escape then lets the call return.
    Script({[&] { corner = FirstPixel(), PostKey(KeyEscape); }});
    ShowHelpHPA(screen, AddPower(7));
    EXPECT_EQ(corner, (Point{116, 26}));
}

TEST_F(PopupTest, OnlyADismissalClosesAMessageAndTheScreenNeverSeesIt) {
    // Lies under the stray click at (5, 5), so a click that got through to the screen would be
    // noticed.
    const WidgetId button = screen.AddImage(test::BlockSprite(1, 20, 20), 0, {0, 0});
    const std::function<void()> dismissals[] = {[] { Click(320, 240); }, [] { RightClick(5, 5); },
                                                [] { PostKey(KeyEscape); }, [] { Type("s"); }};
    for (const auto& dismiss : dismissals) {
        bool dismissed = false;
        // Neither a left click outside the box nor an ordinary letter may close it; the second
        // step proves that it is still open.
        Script({[] { Click(5, 5), Type("x"); },
                [&] {
                    EXPECT_FALSE(screen.IsUnderCursor(button));
                    dismissed = true;
                    dismiss();
                }});
        MessagePopup(screen, "Hello");
        EXPECT_TRUE(dismissed);
        EXPECT_EQ(screen.lastMessage, 0);
        EXPECT_EQ(screen.lastKey, 0);

        // Once the message is gone the screen must react to the mouse again and the box must be
        // wiped.
        MoveMouse(5, 5);
        RunInput();
        EXPECT_TRUE(screen.IsUnderCursor(button));
        EXPECT_EQ(BackBuffer.At(320, 240), 0);
    }
}

TEST_F(PopupTest, TheScreenStaysDisabledUntilTheOuterMessageCloses) {
    const WidgetId button = screen.AddImage(test::BlockSprite(1, 20, 20), 0, {0, 0});
    HandleNetworkMessageHook = [](Ecran& polled) {
        // Cleared first, so that polling inside the inner message cannot open another one.
        HandleNetworkMessageHook = nullptr;
        MessagePopup(polled, "Inner", {}, {.wait = false});
        return true;
    };
    // The empty steps leave time for the inner message to come and go. The mouse moves one step
    // before the check, so the screen has had a chance to react.
    Script({[] {}, [] {}, [] {}, [] { MoveMouse(5, 5); },
            [&] {
                EXPECT_FALSE(screen.IsUnderCursor(button));
                PostMessage({MsgClose});
            }});
    MessagePopup(screen, "Outer");
    EXPECT_EQ(HandleNetworkMessageHook, nullptr);
    // The close request ends the message but stays set, so the screen behind closes too.
    EXPECT_TRUE(screen.CloseRequested());
}

TEST_F(PopupTest, AHeldArrowScrollsToTheEndAndLinesAreChosenWhereTheyThenAre) {
    TextBox box(screen, TextBox::Selectable);
    // Five lines of 20 in a frame of 60: 40 are hidden, so six steps fit. The arrows are at x 212.
    box.SetupRect({100, 100, 100, 60}, std::vector<std::string>(5, "aaaaaa"));
    const auto choiceAt = [&](int x, int y) {
        BoxEvent last;
        Click(x, y);
        RunInput([&] {
            // Keeps the last real event, since updates after it report None.
            if (const BoxEvent event = box.Update(); event.kind != BoxEvent::None) last = event;
        });
        return last;
    };
    EXPECT_EQ(choiceAt(110, 105).line, 0);
    EXPECT_EQ(choiceAt(218, 122).kind, BoxEvent::None);  // no up arrow yet
    EXPECT_EQ(choiceAt(110, 185).kind, BoxEvent::None);  // the fifth line is cut off

    // Pressed without a release, so the arrow stays held for the second of polling below.
    PostMessage(MouseMessage(MsgLeftDown, 218, 138, LeftButton));
    for (const Period held(1000); !held.Elapsed(); screen.Refresh()) {
        screen.PollEvents();
        box.Update();
    }
    EXPECT_EQ(choiceAt(110, 148).line, 4);
    // At the end of the text the down arrow is gone and the up arrow works.
    EXPECT_EQ(choiceAt(218, 138).kind, BoxEvent::None);
    EXPECT_EQ(choiceAt(218, 122).kind, BoxEvent::Scrolled);
    // The step up moved the lines down, so the fourth line now lies where the fifth was.
    EXPECT_EQ(choiceAt(110, 143).line, 3);
    EXPECT_TRUE(MatchesFullRedraw());
}

TEST_F(PopupTest, AQuestionTakesNothingButAnAnswer) {
    // The answers start at y 274, centred on x 319.
    Script({[] { RightClick(319, 280), Click(319, 110), Click(5, 5), PostKey(KeyEscape); },
            [] { Click(319, 300); }});
    EXPECT_EQ(AskChoice(screen, "ER000101"), Answer::Second);
    Script({[] { Click(319, 280); }});
    EXPECT_EQ(AskChoice(screen, "ER000101"), Answer::First);
    // Leaving the screen ends the question with no value, distinct from either answer.
    Script({[] { bSortieEcran = true; }});
    EXPECT_EQ(AskChoice(screen, "ER000101"), std::nullopt);
}

TEST_F(PopupTest, ASubtitleEndsWithItsTimeOrAnyPress) {
    EXPECT_NEAR(MillisecondsOf([&] { MessageBoxTimed(screen, "ER000101", 3000); }), 3020, 20);
    Script({[] { Type("x"); }});
    EXPECT_LT(MillisecondsOf([&] { MessageBoxTimed(screen, "ER000101"); }), 200);
    Script({[] { Click(5, 5); }});
    EXPECT_LT(MillisecondsOf([&] { MessageBoxTimed(screen, "ER000101", 3000); }), 200);
}

TEST_F(PopupTest, OverAnAnimationTheTimeoutOnlyTakesTheTextAway) {
    WriteFilm();
    std::vector<bool> shown;
    // Samples a pixel inside the subtitle on every frame; it differs from the background while the
    // text is up.
    machine.onFrame = [&] { shown.push_back(BackBuffer.At(130, 310) != BackgroundBuffer.At(130, 310)); };
    // The film's 20 frames of at least 66 ms outlast the timeout of 500 ms.
    EXPECT_GE(MillisecondsOf([&] { MessageBoxTimed(screen, "ER000101", 500, "film.mvq"); }), 20 * 66);
    // At about 16 ms a frame the text should be up for some 31 frames.
    EXPECT_NEAR(std::ranges::count(shown, true), 500 / 16, 3);
    EXPECT_FALSE(shown.back());
}

TEST_F(PopupTest, EscapeDoesNotSkipAnAnimationButOtherKeysDo) {
    WriteFilm();
    Script({[] { PostKey(KeyEscape); }});
    EXPECT_GE(MillisecondsOf([&] { PlayAnimationModal(screen, "film.mvq"); }), 20 * 66);
    Script({[] { Type(" "); }});
    EXPECT_LT(MillisecondsOf([&] { PlayAnimationModal(screen, "film.mvq"); }), 200);
    // The key that skips the film is used up and does not reach the screen.
    EXPECT_EQ(screen.typedChar, 0);
}

}  // namespace
}  // namespace vanteris
