/*
 * Checks the fire effect, from its palette through the heat field to the drawing, and the shading
 * of a saved screen region. Results are judged by which pixels of the grey canvas changed.
 */
#include "engine/flames.h"

#include "base/random.h"
#include "engine/blend.h"
#include "engine/canvas.h"

namespace vanteris::test {
namespace {

using FlamesTest = CanvasTest;

TEST_F(FlamesTest, ThePaletteRunsFromBlackToWhite) {
    const std::pair<int, Levels> cases[] = {
        {87, {0, 0, 0}},   {88, {0, 0, 4}},    {92, {0, 0, 12}},    {96, {1, 0, 0}},     {111, {31, 2, 0}},
        {112, {31, 2, 0}}, {159, {31, 31, 0}}, {223, {31, 31, 24}}, {255, {31, 31, 31}},
    };
    for (const auto& [heat, colour] : cases) EXPECT_EQ(FirePalette[heat], Pack(colour)) << heat;
}

TEST_F(FlamesTest, FlamesRiseWithinTheirField) {
    // Seeded before the field is made, so that each run gives the same flames.
    SeedRand(1);
    FlameField field(40, 80, 80, 30);
    for (int i = 0; i < 200; ++i) field.Update();
    field.Draw(canvas, 0, 0, false);
    const int single = Painted();
    EXPECT_GT(single, 100);
    EXPECT_EQ(std::ranges::count(Shape({0, 0, 40, 80}), '#'), single);

    Clear();
    // Doubled, 40 x 80 becomes 80 x 160 and just fits the corner, so each pixel counts four times.
    // The next drawing overhangs the screen and must not write beyond it.
    field.Draw(canvas, 560, 320, true);
    EXPECT_EQ(Painted(), 4 * single);
    field.Draw(canvas, 600, 400, true);
}

TEST_F(FlamesTest, AFieldTooNarrowForAHotSpotStaysCold) {
    FlameField field(15, 10, 100, 0);
    field.Update();
    field.Draw(canvas, 0, 0, false);
    EXPECT_EQ(Painted(), 0);
}

TEST_F(FlamesTest, ARegionIsDrawnBackByItsBrightness) {
    Clear(0);
    canvas.At(11, 10) = 0x7FFF;
    const ScreenRegion region(canvas, {10, 10, 2, 1});
    Clear();
    region.DrawShaded(canvas, 638, 479);
    // Now the region's black pixel falls on the last column and must leave it as it is, while the
    // white one falls off the screen. The first drawing had put white there, lifting 16 levels to
    // 30.
    region.DrawShaded(canvas, 639, 479);
    EXPECT_EQ(Grab({638, 479, 2, 1}), (Pixels{Grey, Pack({30, 30, 30})}));
}

}  // namespace
}  // namespace vanteris::test
