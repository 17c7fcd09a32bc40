/*
 * Checks the global list of screen areas to redraw: how rectangles are cut when added, thinned
 * out, and flushed by copying the background over the back buffer. The fixture empties the list
 * first and switches the debug outline off afterwards.
 */
#include "engine/dirty_rects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "base/settings.h"

namespace vanteris {
namespace {

class DirtyRectsTest : public testing::Test {
protected:
    DirtyRectsTest() { DirtyRects.clear(); }
    ~DirtyRectsTest() override { cDebug = 0; }
};

TEST_F(DirtyRectsTest, AreCutToTheScreenAndLimitedInNumber) {
    // The first spans x from -10 to 20, so 20 columns remain. INT_MAX must not overflow when the
    // far edge is worked out. Rectangles left empty are still stored.
    const std::pair<Rect, Rect> cases[] = {
        {{-10, 5, 30, 30}, {0, 5, 20, 30}},
        {{630, 470, 50, INT_MAX}, {630, 470, 10, 10}},
        {{5, -40, -3, 30}, {5, 0, 0, 0}},
        {{700, 0, 10, 10}, {700, 0, 0, 10}},
    };
    for (const auto& [given, stored] : cases) {
        AddDirtyRect(given);
        EXPECT_EQ(DirtyRects.back(), stored);
    }
    for (int i = 0; i < 100'000; ++i) AddFullScreenDirty();
    // Four were there already; the list stops growing one short of 100,000.
    EXPECT_EQ(DirtyRects.size(), 99'999U);
}

TEST_F(DirtyRectsTest, ContainedOnesAreDroppedButOneOfTwinsStays) {
    DirtyRects = {{12, 12, 2, 2}, {10, 10, 20, 20}, {10, 10, 20, 20}, {25, 25, 6, 5}};
    DropContainedDirtyRects();
    // Dropped ones are emptied in place, so positions hold. The last reaches x = 31, past the
    // twins' edge at 30, and stays.
    EXPECT_EQ(DirtyRects, (std::vector<Rect>{{}, {10, 10, 20, 20}, {}, {25, 25, 6, 5}}));
}

TEST_F(DirtyRectsTest, FlushRestoresTheBackgroundAndCanOutlineIt) {
    BackgroundBuffer.pixels.fill(7);
    BackBuffer.pixels.fill(0);
    ClipRect = {0, 1, 0, 1};
    AddDirtyRect(10, 20, 5, 6);
    FlushDirtyRects();
    // All 5 x 6 pixels are restored in spite of the tiny ClipRect.
    EXPECT_EQ(std::ranges::count(BackBuffer.pixels, 7), 30);
    EXPECT_EQ(BackBuffer.At(14, 25), 7);

    cDebug = TraceDirtyRects;
    // The rectangle is still listed after the first flush. Its outline runs one pixel inside, so
    // the corner keeps the background.
    FlushDirtyRects();
    EXPECT_EQ(BackBuffer.At(10, 20), 7);
    EXPECT_EQ(BackBuffer.At(11, 21), MakePixel(255, 0, 0));
}

TEST(Rects, IntersectionCountsEdgesButForTheFirstEndingAtTheSecond) {
    // The box ends at 30 both ways. A rectangle starting at x = 30 misses it, yet the empty one at
    // its corner counts, as does one ending at 10, where the box begins.
    const Rect box{10, 10, 20, 20};
    EXPECT_TRUE(RectsIntersect(box, {30, 30, 0, 0}));
    EXPECT_TRUE(RectsIntersect(box, {0, 0, 10, 10}));
    EXPECT_TRUE(RectsIntersect(box, {29, 0, 5, 100}));
    EXPECT_FALSE(RectsIntersect(box, {30, 10, 5, 5}));
    EXPECT_FALSE(RectsIntersect(box, {15, 0, 5, 9}));
}

}  // namespace
}  // namespace vanteris
