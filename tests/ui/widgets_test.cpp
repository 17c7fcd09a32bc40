/*
 * Drives a headless screen of widgets through posted mouse messages and input passes, then judges
 * the result mostly by single pixels of BackBuffer. The test sprites paint a frame in one flat
 * colour, so FrameColour(n) at a point tells which frame lies on top there. Changes to a widget
 * reach the picture when the screen is next drawn, so the checks on pixels follow a RunInput,
 * RedrawAll or Refresh. The last test covers combinations by chance: it applies random changes and
 * compares the incremental picture with a full redraw.
 */
#include <climits>
#include <random>

#include "base/text.h"
#include "engine/blend.h"
#include "engine/dirty_rects.h"
#include "engine/ui_sprites.h"
#include "support/ui.h"
#include "ui/fonts.h"

namespace vanteris {
namespace {

using namespace platform;
using namespace platform::headless;
using test::BlockSprite;
using test::FrameColour;
using Widgets = test::UiTest;

// The three frames stand for rest, hover and pressed. The mouse still lies on the button when the
// screen is disabled, so the return to frame 0 is the work of DisableAll. Selection then shows
// frame 2 even on the disabled button.
TEST_F(Widgets, AButtonShowsItsStateAndSelectionWins) {
    const WidgetId button = screen.AddImageButton(BlockSprite(3, 40, 40), {0, 1, 2}, {100, 100});
    const auto shown = [&] {
        RunInput();
        return BackBuffer.At(100, 100);
    };
    EXPECT_EQ(shown(), FrameColour(0));
    MoveMouse(120, 120);
    EXPECT_EQ(shown(), FrameColour(1));
    PostMessage(MouseMessage(MsgLeftDown, 120, 120, LeftButton));
    EXPECT_EQ(shown(), FrameColour(2));
    PostMessage(MouseMessage(MsgLeftUp, 120, 120));
    EXPECT_EQ(shown(), FrameColour(1));
    screen.DisableAll();
    EXPECT_EQ(shown(), FrameColour(0));
    screen.SetSelected(button, true);
    EXPECT_EQ(shown(), FrameColour(2));
}

TEST_F(Widgets, GaugesKeepTheirThreeRulesAndDoNotOverflow) {
    const Rgb red = {255, 0, 0};
    // Values out of range are handled in three ways: a starting value of 11 over a maximum of 10
    // counts as 0, the same value set later is cut to 10, and a negative one becomes 0.
    const WidgetId gauge = screen.AddGauge({0, 0}, 11, 10, red);
    EXPECT_EQ(screen.GetGaugeValue(gauge), 0);
    screen.SetGaugeValue(gauge, 11);
    EXPECT_EQ(screen.GetGaugeValue(gauge), 10);
    screen.SetGaugeValue(gauge, -5);
    EXPECT_EQ(screen.GetGaugeValue(gauge), 0);

    FreeFonts();  // no captions
    // Figures of this size leave the range of int once multiplied by a length in pixels:
    // 60,000,000 times 100 is 6,000,000,000.
    screen.AddGauge({0, 50}, 60'000'000, 120'000'000, red);
    screen.AddBar({0, 100, 200, 10}, 30'000'000, 120'000'000, red);
    screen.AddDoubleGauge({0, 150}, 130, 120, 30);
    // Such figures stretch it to twice its length.
    const WidgetId reserve = screen.AddDoubleGauge({100, 200}, 0, 2'000'000'000, 1'000'000'000);
    // A double gauge keeps a value above its maximum, where the plain gauge cuts it.
    screen.SetDoubleGaugeValue(reserve, INT_MAX);
    EXPECT_EQ(screen.GetDoubleGaugeValue(reserve), INT_MAX);
    RunInput();

    // The pixels checked fit a trough of 100 pixels that begins 16 to the right of the gauge: half
    // of it ends at x 65.
    EXPECT_EQ(BackBuffer.At(65, 69), RgbToPixel(red));
    EXPECT_EQ(BackBuffer.At(66, 69), FrameColour(0));
    // A quarter of the bar's 200 pixels is 50, so the red ends at x 49.
    EXPECT_EQ(BackBuffer.At(49, 109), Brighten(RgbToPixel(red), 10));
    EXPECT_EQ(BackBuffer.At(50, 109), Brighten(0, 10));
    // The second figure, 30 of 120, takes 25 pixels, from x 16 to 40. The value of 130 fills the
    // trough to its end at 115 and does not run over it.
    EXPECT_EQ(BackBuffer.At(40, 165), MakePixel(226, 0, 125));
    EXPECT_EQ(BackBuffer.At(41, 165), MakePixel(241, 174, 0));
    EXPECT_EQ(BackBuffer.At(115, 168), MakePixel(241, 174, 0));
    EXPECT_EQ(BackBuffer.At(116, 168), FrameColour(0));
    // Half of the maximum is again 50 pixels, here from x 116 to 165.
    EXPECT_EQ(BackBuffer.At(165, 215), MakePixel(226, 0, 125));
    EXPECT_EQ(BackBuffer.At(166, 215), MakePixel(241, 174, 0));
    EXPECT_EQ(BackBuffer.At(265, 218), MakePixel(241, 174, 0));
    EXPECT_EQ(BackBuffer.At(266, 218), FrameColour(0));
}

// The figure brightens what it covers, and the bar behind it is bright: only dark ink, under each of its
// pixels and two pixels around them, keeps it legible over the reserve, the threshold and the empty trough
// alike.
TEST_F(Widgets, AGaugeFigureStandsOnDarkInkWhateverLiesBehindIt) {
    folder.UseShippedData();
    LoadUiSprites();
    LoadFonts();
    // Green weighs the most, as it does to the eye. The weights add up to 8, and 8 times the top
    // level of 31 gives 248.
    const auto luma = [](Pixel pixel) {
        const Levels c = Unpack(pixel);
        return 2 * c.red + 5 * c.green + c.blue;  // 0 to 248
    };
    struct Case {
        int value, maximum, second;
    };
    for (const auto [value, maximum, second] : {Case{3, 100, 1}, Case{531, 1000, 100}, Case{60, 100, 50},
                                                Case{99'999, 99'999, 100}, Case{900'000'000, 1, 1}}) {
        const std::string caption = Format("%d/%d", value, std::min(second, maximum));
        const Point at = {250, 300};
        WidgetId gauge = screen.AddDoubleGauge(at, value, maximum, second);
        screen.RedrawAll();
        const ScreenBuffer drawn = BackBuffer;

        // The picture was copied first because the caption is now drawn alone on black, to serve
        // as a mask. Its text, centre and height must match what the gauge draws, or the mask
        // would point at the wrong pixels.
        BackBuffer.pixels.fill(0);
        const Rect housing = SpriteFrameRect(BarSprite, at.x, at.y, 0);
        DrawFontText(caption, at.x + housing.w / 2, at.y + 12, {.align = Align::Centre, .colour = 20});
        const auto figure = [](int x, int y) { return BackBuffer.At(x, y) != 0; };
        int inked = 0, bare = 0;
        // The margin of 2 keeps the neighbours looked up below inside the buffer.
        for (int y = 2; y < ScreenHeight - 2; ++y) {
            for (int x = 2; x < ScreenWidth - 2; ++x) {
                if (!figure(x, y)) continue;
                EXPECT_GT(luma(drawn.At(x, y)), 150) << caption << " at " << x << ", " << y;
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        // Neighbours up to two steps away, counted along rows and columns, must be
                        // dark: (1, 1) counts and (2, 1) does not. Pixels of the figure itself are
                        // skipped, since they are bright.
                        if (std::abs(dx) + std::abs(dy) > 2 || figure(x + dx, y + dy)) continue;
                        ++(luma(drawn.At(x + dx, y + dy)) < 100 ? inked : bare);
                    }
                }
            }
        }
        // An empty mask would leave `bare` at 0 and prove nothing.
        EXPECT_GT(inked, 0) << caption;
        EXPECT_EQ(bare, 0) << caption;
        screen.RemoveWidget(gauge);
    }
}

TEST_F(Widgets, AnOverlapTellsItsShallowerAxis) {
    using enum WidgetTable::Overlap;
    const WidgetId middle = screen.AddArea({100, 100, 20, 20});
    // This pair shares a strip 5 wide and 20 high, so it is shallower across. The next shares 20
    // by 5, which gives Down.
    EXPECT_EQ(screen.OverlapWidgets(middle, screen.AddArea({85, 100, 20, 20})), Across);
    EXPECT_EQ(screen.OverlapWidgets(middle, screen.AddArea({100, 85, 20, 20})), Down);
    EXPECT_EQ(screen.OverlapWidgets(middle, screen.AddArea({0, 0, 20, 20})), None);
    EXPECT_EQ(screen.OverlapWidgets(middle, {}), Missing);
}

TEST_F(Widgets, FramesThatTakeTurnsAtTheFrontAreNotRedrawnForIt) {
    const WidgetId frames[] = {screen.AddScrollFrame({50, 50, 100, 40}),
                               screen.AddScrollFrame({50, 200, 100, 40})};
    // The first round settles the order, and RunInput clears what it left dirty. The two frames do
    // not overlap, so a change in which of them is in front alters no pixel.
    for (const WidgetId frame : frames) screen.BringToFront(frame);
    RunInput();
    for (const WidgetId frame : frames) {
        screen.BringToFront(frame);
        EXPECT_FALSE(screen.IsDirty(screen.GetGroupChild(frame, RoleFrameFill)));
    }
}

TEST_F(Widgets, OrderSurvivesRemovalAndIdsAreNotReused) {
    WidgetId images[3];
    for (int frame = 0; frame < 3; ++frame)
        images[frame] = screen.AddImage(BlockSprite(3, 9, 9), frame, {50, 50});
    // RemoveWidget clears the id it is given, so a copy is kept to ask about the removed widget
    // afterwards.
    const WidgetId removed = images[2];
    screen.RemoveWidget(images[2]);
    EXPECT_FALSE(images[2]);
    EXPECT_NE(screen.AddArea({0, 0, 5, 5}), removed);
    EXPECT_EQ(screen.GetX(removed), -1);
    RunInput();
    // Of the two images left, the one added later lies on top.
    EXPECT_EQ(BackBuffer.At(50, 50), FrameColour(1));

    screen.BringToFront(images[0]);
    RunInput();
    EXPECT_EQ(BackBuffer.At(50, 50), FrameColour(0));

    // A parked image is out of the picture, so frame 1 shows again. Parking it twice must not lose
    // the place to which it returns.
    for (int twice = 0; twice < 2; ++twice) screen.Park(images[0]);
    RunInput();
    EXPECT_EQ(BackBuffer.At(50, 50), FrameColour(1));
    for (int twice = 0; twice < 2; ++twice) screen.Unpark(images[0]);
    EXPECT_EQ(screen.GetX(images[0]), 50);
}

TEST_F(Widgets, RingsHoldTheirValidItemsAndGoAsOne) {
    WidgetId ring = screen.AddAnkhPanel({0, 312}, nullptr, 0, {72, 23}, std::array{514, 3, 40, -1});
    const WidgetId icon = screen.GetGroupChild(ring, 3);
    EXPECT_EQ((Point{screen.GetX(icon), screen.GetY(icon)}), (Point{98, 455}));
    EXPECT_EQ(screen.GetX(screen.GetGroupChild(ring, RoleExpand)), 110);
    // Item 40 was passed in but has no icon, so looking it up gives an empty id.
    EXPECT_FALSE(screen.GetGroupChild(ring, 40));
    MoveMouse(100, 460);
    RunInput();
    RunInput();
    EXPECT_EQ(BackBuffer.At(98, 455), FrameColour(43));

    screen.MoveWidget(ring, {211, 312});
    // The icon moves with its ring: 98 + 211 = 309.
    EXPECT_EQ(screen.GetX(icon), 309);
    screen.RemoveWidget(ring);
    RunInput();
    // Icons and other parts must go with the ring, so the whole buffer has to equal the
    // background.
    EXPECT_TRUE(BackBuffer == BackgroundBuffer);
}

TEST_F(Widgets, AScrollFrameClipsAndMovesItsContentOnly) {
    // The frame spans y 100 to 139 and the row y 130 to 149, so the row's lower half is cut off. A
    // click at 145 lands in that hidden half and must not reach it. Scrolled by -18, the row spans
    // 112 to 131, and a click at 115 does.
    const WidgetId frame = screen.AddScrollFrame({100, 100, 80, 40});
    const WidgetId row = screen.AddImage(BlockSprite(9, 20, 20), 8, {100, 130});
    screen.AddToGroup(frame, row, 0);
    bool rowClicked = false;
    const auto clickAt = [&](int y) {
        Click(105, y);
        // Clicked is asked during the input pass, through the callback, and gathered with |= so
        // that a later call cannot wipe out a hit.
        RunInput([&] { rowClicked |= screen.Clicked(row); });
    };

    clickAt(145);
    EXPECT_FALSE(rowClicked);
    EXPECT_EQ(BackBuffer.At(100, 139), FrameColour(8));
    EXPECT_EQ(BackBuffer.At(100, 140), FrameColour(0));  // the fill
    EXPECT_EQ(BackBuffer.At(100, 144), FrameColour(2));  // the bottom piece
    EXPECT_EQ(BackBuffer.At(100, 148), 0);

    screen.ScrollGroupChildren(frame, 0, -18);
    clickAt(115);
    EXPECT_TRUE(rowClicked);
    EXPECT_EQ(BackBuffer.At(100, 112), FrameColour(8));
    EXPECT_EQ(BackBuffer.At(100, 132), FrameColour(0));
    EXPECT_EQ(BackBuffer.At(192, 106), FrameColour(5));  // the arrows, beside the frame
    EXPECT_EQ(BackBuffer.At(192, 122), FrameColour(7));

    screen.BringToFront(frame);
    RunInput();
    screen.BringToFront(frame);
    EXPECT_FALSE(screen.IsDirty(row));
}

TEST_F(Widgets, TheIncrementalPictureEqualsAFullRedraw) {
    // The fixed seed gives the same numbers on each run, so a failing frame can be reached again.
    // The order in which a call's arguments draw them is up to the compiler, so another compiler
    // may play another sequence.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    // Places start at -40, so widgets also hang over the top and left edges.
    const auto place = [&] { return Point{pick(400) - 40, pick(300) - 40}; };
    const auto box = [&] { return Rect{pick(300), pick(200), pick(120), pick(60)}; };
    const auto look = [&] {
        return TextLook{Font(pick(8)), Align(pick(4)), pick(4) | pick(2) * WithShadow, pick(128)};
    };
    // The text has 18 characters, so starts from 0 to 18 are valid, and 18 gives an empty string.
    const auto words = [&] { return std::string("Some words to wrap").substr(pick(19)); };
    const SpritePtr sprite = ReadSprite(test::BlockSpriteFile({{30, 20}, {50, 50}, {10, 70}}));
    // Noise behind the widgets makes a pixel that was not restored stand out. The mask clears the
    // top bit of each five-bit level, which keeps the levels at 0 to 15. The buffer is written
    // directly, so the screen must be marked dirty by hand afterwards.
    for (Pixel& pixel : BackgroundBuffer.pixels) pixel = pick(0x8000) & 0x3DEF;
    AddFullScreenDirty();

    std::array<WidgetId, 24> ids;
    const std::function<WidgetId()> makers[] = {
        [&] { return screen.AddText(words(), place(), look(), {.help = "Help"}); },
        [&] {
            return screen.AddTextButton(words(), place(), {.colours = {10, 20, 0}}, {.help = "More"});
        },
        [&] { return screen.AddWrappedText(words(), place(), 90, 15, look()); },
        [&] { return screen.AddImage(sprite, pick(3), place(), {.shade = pick(2) * 9}); },
        [&] {
            return screen.AddImageButton(sprite, {0, 1, 2}, place(), {.shade = pick(2) * 9});
        },
        [&] {
            return screen.AddBar(box(), 3, 9, {90, 0, 0});
        },
        [&] { return screen.AddDoubleGauge(place(), 5, 9, 2); },
        [&] {
            return screen.AddOrbPanel(place(), std::array{0, 3, 7});
        },
        [&] {
            return screen.AddScrollFrame(box(), {.horizontalArrows = true, .arrows = ArrowPlace(pick(3))});
        },
    };
    // The changes are applied to ids of whatever kind, so a widget also receives calls meant for
    // another, such as SetText on an image. The first entry must stay first, because it is also
    // used to fill the ids at the start.
    const std::function<void(WidgetId&)> changes[] = {
        [&](WidgetId& id) {
            screen.RemoveWidget(id);
            id = makers[pick(std::size(makers))]();
        },
        [&](WidgetId& id) { screen.MoveWidget(id, place()); },
        [&](WidgetId& id) { screen.BringToFront(id); },
        [&](WidgetId& id) { screen.SetVisible(id, pick(3)); },
        [&](WidgetId& id) { screen.SetText(id, words()); },
        [&](WidgetId& id) { screen.SetTextColour(id, pick(128)); },
        [&](WidgetId& id) {
            screen.SetTextStyles(id, {pick(3), pick(3), pick(3)});
        },
        [&](WidgetId& id) { screen.SetImage(id, sprite, pick(4)); },
        [&](WidgetId& id) { screen.SetShade(id, pick(32)); },
        [&](WidgetId& id) { screen.SetSelected(id, pick(2)); },
        [&](WidgetId& id) { screen.SetInteractive(id, pick(3)); },
        [&](WidgetId& id) { screen.SetGaugeValue(id, pick(9)); },
        [&](WidgetId& id) { screen.ScrollGroupChildren(id, pick(9) - 4, pick(9) - 4); },
        [&](WidgetId& id) {
            const WidgetId line =
                screen.AddWrappedText(words(), {screen.GetX(id), screen.GetY(id)}, 90, 15, look());
            screen.AddToGroup(id, line, 0);
            // When the id has no such child, it did not take the line. No entry of `ids` refers to
            // the line, so it is parked out of the picture.
            if (!screen.GetGroupChild(id, 0)) screen.Park(line);
        },
        [&](WidgetId&) { pick(4) ? screen.EnableAll() : screen.DisableAll(); },
        [&](WidgetId&) { pick(4) ? Wait(pick(150)) : screen.ResetInput(); },
        [&](WidgetId& id) { MoveMouse(screen.GetX(id) + 2, screen.GetY(id) + 2); },
        [&](WidgetId&) { PostMessage(MouseMessage(MsgLeftDown, screen.mouseX, screen.mouseY, LeftButton)); },
    };

    // The ids are still empty here, so RemoveWidget must accept an empty id.
    for (WidgetId& id : ids) changes[0](id);
    for (int frame = 0; frame < 500; ++frame) {
        screen.PollEvents();
        // From none to three changes fall into one frame, so several can meet in a single refresh.
        for (int count = pick(4); count > 0; --count) {
            const auto& change = changes[pick(std::size(changes))];
            change(ids[pick(ids.size())]);
        }
        screen.Refresh();
        // The test ends at the first difference, since later frames would build on a wrong picture
        // and hide where it began.
        ASSERT_TRUE(MatchesFullRedraw()) << "frame " << frame;
    }
}

}  // namespace
}  // namespace vanteris
