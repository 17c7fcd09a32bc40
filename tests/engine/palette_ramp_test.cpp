/*
 * Builds colour ramps from ten band weights and compares picked entries with values worked out by
 * hand, from shading a single colour up to smoothing and packing a whole ramp. The cases share
 * nothing but the two constants, so they can run in any order.
 */
#include "engine/palette_ramp.h"

#include <gtest/gtest.h>

namespace vanteris {
namespace {

constexpr Rgb White = {255, 255, 255};
constexpr Rgb Sand = {255, 221, 127};

TEST(PaletteRampTest, ShadingRoundsAwayFromTheColour) {
    EXPECT_EQ(PaletteRamp::ShadeColour({100, 200, 250}, 50), (Rgb{150, 255, 255}));
    // Halving 200 gives 99 and not 100: when darkening, the result lands one below the exact
    // value.
    EXPECT_EQ(PaletteRamp::ShadeColour({100, 200, 250}, -50), (Rgb{49, 99, 124}));
    EXPECT_EQ(PaletteRamp::ShadeColour({100, 200, 250}, 0), (Rgb{100, 200, 250}));
}

TEST(PaletteRampTest, OneBandIsAGradientAndNoneIsBlack) {
    const PaletteRamp::Colours ramp = PaletteRamp::Build({0, 0, 0, 0, 0, 0, 0, 0, 5, 0});
    EXPECT_EQ(ramp[0], (Rgb{12, 12, 12}));
    EXPECT_EQ(ramp[255], (Rgb{74, 74, 74}));
    EXPECT_EQ(PaletteRamp::Build({}), PaletteRamp::Colours{});
}

TEST(PaletteRampTest, WaterBeginsWithAShoreAndTheLastBandIsPadded) {
    const PaletteRamp::Colours ramp = PaletteRamp::Build({1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    // 28 entries a third, 2.43 % a step.
    EXPECT_EQ(ramp[55], White);
    EXPECT_EQ(ramp[56], (Rgb{248, 248, 248}));
    EXPECT_EQ(std::vector(&ramp[83], &ramp[88]), (std::vector{Sand, Sand, Sand, White, White}));
    EXPECT_EQ(ramp[88], (Rgb{16, 67, 255}));
    EXPECT_EQ(ramp[168], (Rgb{2, 11, 56}));
    EXPECT_EQ(ramp[255], ramp[168]);
}

TEST(PaletteRampTest, SmoothingTakesTheMeanOfThreeAndSparesTheEnds) {
    PaletteRamp::Colours ramp = {White, Rgb{}, Sand};
    // Entry 1 becomes the mean of White, black and Sand, cut down: (255 + 0 + 255) / 3 = 170 and
    // (255 + 0 + 221) / 3 = 158. Entries 0 and 255 lack a neighbour on one side.
    for (int entry : {0, 1, 255}) PaletteRamp::Smooth(ramp, entry);
    EXPECT_EQ(ramp[0], White);
    EXPECT_EQ(ramp[1], (Rgb{170, 158, 127}));
    EXPECT_EQ(PaletteRamp::ToPixels(ramp)[1], Pack({21, 19, 15}));
}

TEST(PaletteRampTest, BandsThatOverrunTheRampAreCut) {
    // Rounding makes the land 261 entries wide, which leaves the shore the last one.
    EXPECT_EQ(PaletteRamp::Build({1, 2, 2, 2, 2, 2, 2, 2, 2, 236})[255], Sand);
}

}  // namespace
}  // namespace vanteris
