/*
 * Checks the path of a picture to the window: buffers are copied with cutting at the screen's
 * edges, text is drawn into the DIB, and the DIB is shown through the headless platform, whose
 * recorded picture and frame count are then examined. The last tests cover the integer rotations
 * and the depth sort used in projection.
 */
#include "engine/display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numbers>
#include <vector>

#include "base/pump.h"
#include "engine/projection.h"
#include "engine/system_font.h"
#include "platform/headless/headless.h"

namespace vanteris {
namespace {

namespace headless = platform::headless;

constexpr Pixel Yellow = 0x7FE0;

ScreenBuffer Filled(Pixel colour) {
    ScreenBuffer buffer;
    buffer.pixels.fill(colour);
    return buffer;
}

TEST(Display, CopyScreenRectIsCutToTheScreen) {
    // From x = 600 only 40 columns are left, times 2 rows: 80 pixels. From (-3, -4), a 5 x 7
    // rectangle keeps 2 x 3 = 6. The INT_MAX sizes must not overflow; just the corner pixel is
    // copied.
    const std::pair<Rect, int> cases[] = {{{600, 0, 100, 2}, 80}, {{0, 480, 10, 10}, 0},
                                          {{641, 0, 10, 10}, 0},  {{5, 5, -1, 9}, 0},
                                          {{-3, -4, 5, 7}, 6},    {{639, 479, INT_MAX, INT_MAX}, 1}};
    const ScreenBuffer source = Filled(1);
    for (const auto& [rect, copied] : cases) {
        ScreenBuffer destination;
        CopyScreenRect(source, rect.x, rect.y, rect.w, rect.h, destination);
        EXPECT_EQ(std::ranges::count(destination.pixels, 1), copied) << rect.x << ',' << rect.y;
        if (copied > 0) {
            EXPECT_EQ(destination.At(std::max(rect.x, 0), std::max(rect.y, 0)), 1);
        }
    }
}

TEST(Display, TextIsYellowOnWhatWasThereAndKeepsWithinItsMeasure) {
    headless::Reset();
    const std::string_view text = "W\xE9_";
    CopyBufferToDib(Filled(5));
    DrawDibText(text, 100, 50);
    BlitDibToWindow();

    ScreenBuffer shown;
    std::ranges::copy(headless::Machine().picture, shown.pixels.begin());
    const auto inked = std::ranges::count(shown.pixels, Yellow);
    EXPECT_GT(inked, 40);
    // Every pixel is either text or the untouched background, so the text has no box of its own.
    EXPECT_EQ(std::ranges::count(shown.pixels, 5), ScreenPixels - inked);
    // Covers exactly the measured rectangle; a yellow pixel left over would lie outside the
    // measure.
    CopyScreenRect(Filled(5), 100, 50, GdiTextWidth(text), GdiTextHeight(text), shown);
    EXPECT_TRUE(shown == Filled(5));
}

TEST(Display, TextOverAnEdgeDoesNotWrapAround) {
    ScreenBuffer buffer;
    DrawSystemText(buffer, "MMM", 636, 474, Yellow);
    DrawSystemText(buffer, "M", -4, -6, Yellow);
    // Wipes the two corners where the texts may show. Ink that wrapped to another edge would
    // survive and spoil the comparison.
    CopyScreenRect(Filled(0), 636, 474, 4, 6, buffer);
    CopyScreenRect(Filled(0), 0, 0, 4, 7, buffer);
    EXPECT_TRUE(buffer == Filled(0));
}

TEST(Display, AMinimisedWindowIsLeftAloneButTimePasses) {
    headless::Reset();
    CopyBufferToDib(Filled(1));
    MainWindowProc(platform::ActivateMessage(false, true));
    // While minimised, this copy and the text below are ignored, so the DIB keeps the ones of the
    // first copy, which the final blit shows.
    CopyBufferToDib(Filled(2));
    DrawDibText("M", 0, 0);
    BlitDibToWindow();
    EXPECT_EQ(headless::Machine().frames, 0);
    EXPECT_GT(platform::Ticks(), 0U);

    MainWindowProc(platform::ActivateMessage(true, false));
    BlitDibToWindow();
    EXPECT_EQ(std::ranges::count(headless::Machine().picture, 1), ScreenPixels);
}

TEST(Projection, RotationsTruncateTowardZero) {
    // The cosine is 0.866 and the sine 0.5.
    constexpr double Angle = std::numbers::pi / 6;
    // x is 100 x 0.866 + 10 x 0.5 = 91.6 and z is 10 x 0.866 - 100 x 0.5 = -41.34. Rounding would
    // give 92, and rounding down -42.
    EXPECT_EQ(RotatePointAboutY({100, 7, 10}, Angle), (Point3{91, 7, -41}));
    EXPECT_EQ(RotatePointAboutX({7, 10, 100}, Angle), (Point3{7, -41, 91}));
}

TEST(Projection, TheLaterOfTwoEqualKeysSortsFirst) {
    std::vector<KeyedPoint> records = {{0, 0, 5, 0}, {0, 0, 9, 1}, {0, 0, 9, 2}, {0, 0, 1, 3}};
    SortByKeyDescending(records);
    // Items 1 and 2 share the key 9 and come out reversed, so a stable sort would not do here.
    EXPECT_TRUE(std::ranges::equal(records, std::vector{2, 1, 0, 3}, {}, &KeyedPoint::item));
}

}  // namespace
}  // namespace vanteris
