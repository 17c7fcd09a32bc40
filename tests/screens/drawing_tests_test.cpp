/*
 * Runs the two drawing test screens with scripted input and compares what they leave in
 * BackgroundBuffer with the picture expected. The input is queued first, because each call returns
 * only when its screen is left.
 */
#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/video/video.h"
#include "screens/entries.h"
#include "state/screen_history.h"
#include "state/screen_ids.h"
#include "support/ui.h"

namespace vanteris {
namespace {

using EffectsTest = test::UiTest;

TEST_F(EffectsTest, StepsThroughThePortraitsAndStopsAtTheLast) {
    folder.UseShippedData();
    InitVideoDecoder();
    // Twenty presses are more than it takes to reach the last portrait, so the surplus ones must
    // not lead past it.
    std::vector<std::function<void()>> keys(20, [] { platform::PostKey(platform::KeyDown); });
    keys.emplace_back([] { platform::PostKey(platform::KeyLeft); });
    keys.emplace_back([] { platform::PostKey(platform::KeyEscape); });
    Script(keys);
    ExecuteTestEffets();

    const auto shown = std::make_unique<ScreenBuffer>(BackgroundBuffer);
    ASSERT_TRUE(ShowVideoStill("DIEUX\\Dieu15.mvq"));
    EXPECT_TRUE(*shown == BackgroundBuffer);
}

// A ramp of 256 lines, 256 pixels wide, at (192, 112): each line is one colour, and all around is black.
TEST_F(EffectsTest, TheRampScreenDrawsOneColourALineAndGoesBackOnTheRightButton) {
    cInter = InterTestDegrade;
    cCptInter = 1;
    // The stack of screens is laid out by hand, with the main menu below, so that the right button
    // has somewhere to return to.
    acPileInter[IndexPileInter(0)] = InterMenuPrincipal;
    acPileInter[IndexPileInter(1)] = InterTestDegrade;
    Script({[] { platform::headless::RightClick(10, 10); }});
    ExecuteTestDegrade();
    EXPECT_EQ(cInterSuivant, InterMenuPrincipal);

    int coloured = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
        const bool inRamp = y >= 112 && y < 112 + 256;
        const Pixel first = BackgroundBuffer.At(192, y);
        for (int x = 0; x < ScreenWidth; ++x) {
            const bool inLine = inRamp && x >= 192 && x < 192 + 256;
            ASSERT_EQ(BackgroundBuffer.At(x, y), inLine ? first : 0) << x << ", " << y;
        }
        // A line of the ramp may itself be black, so only some need a colour.
        coloured += first != 0;
    }
    EXPECT_GT(coloured, 0);
}

}  // namespace
}  // namespace vanteris
