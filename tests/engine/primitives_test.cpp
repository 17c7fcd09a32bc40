/*
 * Checks the packed pixel arithmetic against plain sums, then draws rectangles, lines, image
 * copies and overlays on a canvas and compares the result. The fixture's `Shape` turns an area
 * into rows of # and dots, `Grab` returns its pixels, and `Painted` counts what changed on the
 * whole canvas, which catches strays outside the area looked at. `Clear` has to run between
 * drawings that are counted apart.
 */
#include "engine/primitives.h"

#include <climits>

#include "engine/canvas.h"

namespace vanteris::test {
namespace {

constexpr Rgb Orange = {255, 135, 8};

using PrimitivesTest = CanvasTest;

TEST(BlendTest, PackedArithmeticAgreesWithOneComponentAtATime) {
    for (int level = 0; level <= MaxLevel; ++level) {
        for (int c = 0; c <= MaxLevel; ++c) {
            // The three components differ for most values of c, so a carry or borrow between
            // neighbours shows up.
            const auto each = [c](auto rule) { return Pack({rule(c), rule(31 - c), rule(c ^ 9)}); };
            // The unused top bit is set on the way in and absent from the expected pixels, so the
            // packed forms must drop it.
            const Pixel pixel = each([](int v) { return v; }) | 0x8000;
            ASSERT_EQ(Darken(pixel, level), each([&](int v) { return v * (32 - level) / 32; }));
            ASSERT_EQ(Fade(pixel, level), each([&](int v) { return v * (level + 1) / 32; }));
            ASSERT_EQ(Tint(pixel, 0x7FFF, level),
                      each([&](int v) { return (31 * level + v * (32 - level)) / 32; }));
        }
    }
}

TEST_F(PrimitivesTest, FillsAndHorizontalLinesHonourTheClipAndVerticalLinesDoNot) {
    // The upper bounds are exclusive: columns 1 to 3 and rows 1 and 2 remain, six pixels.
    ClipRect = {1, 4, 1, 3};
    FillRect(canvas, {-10, -10, INT_MAX, INT_MAX}, Orange);
    EXPECT_EQ(Shape({0, 0, 5, 4}), "..... .###. .###. .....");
    EXPECT_EQ(canvas.At(1, 1), Pack({31, 16, 1}));
    EXPECT_EQ(Painted(), 6);

    Clear();
    for (int y : {0, 2, 3}) DrawHLine(canvas, -10, y, 700, Orange);
    DrawHLine(canvas, 3, 1, -2, Orange);
    // Six pixels again: three from row 2, one at (0, 0), which lies outside the clip, and two at
    // the foot of column 639.
    DrawVLine(canvas, 0, -2, 3, Orange);
    DrawVLine(canvas, 639, 478, 50, Orange);
    DrawVLine(canvas, 640, 5, 50, Orange);
    EXPECT_EQ(Shape({0, 0, 5, 4}), "#.... ..... .###. .....");
    EXPECT_EQ(Painted(), 6);
}

TEST_F(PrimitivesTest, AnOutlineIsOnePixelLargerThanItsRectangle) {
    DrawRectOutline(canvas, {10, 10, 3, 2}, Orange);
    EXPECT_EQ(Shape({10, 10, 5, 4}), "####. #..#. ####. .....");
}

TEST_F(PrimitivesTest, LinesStepEarlyAndOmitTheirEnd) {
    // The end left out is the right-hand one, or the lower one of a vertical line, whichever way
    // round the points are given: (4, 0) to (0, 0) paints columns 0 to 3.
    const struct {
        int x1, y1, x2, y2;
        const char* shape;
    } cases[] = {
        {4, 0, 0, 0, "####. ..... ..... ....."},   {1, 3, 1, 1, "..... .#... .#... ....."},
        {2, 2, 2, 2, "..... ..... ..... ....."},   {3, 3, 0, 0, "#.... .#... ..#.. ....."},
        {0, 0, 5, 1, "##... ..### ..... ....."},   {0, 3, 1, 0, "..... .#... .#... #...."},
        {-2, -2, 2, 2, "#.... .#... ..... ....."},
    };
    for (const auto& c : cases) {
        Clear();
        DrawLine(canvas, c.x1, c.y1, c.x2, c.y2, Orange);
        EXPECT_EQ(Shape({0, 0, 5, 4}), c.shape);
    }
    Clear();
    DrawLine(canvas, 638, 100, 700, 162, Orange);
    DrawLine(canvas, 100, 478, 162, 540, Orange);
    EXPECT_EQ(Painted(), 4);
}

TEST_F(PrimitivesTest, ImageCopiesAreCutToThePictureAndThenToTheClip) {
    const Pixels picture = {2, 4, 6, 8, 10, 12, 14, 16, 30};
    ClipRect = {11, 640, 21, 480};
    // Column 0 stays at x = 10 although the source rectangle starts at -1. The clip then leaves
    // the lower right 2 x 2 pixels, halved by level 16: 10, 12, 16, 30 become 5, 6, 8, 15.
    BlitImageDarkened({picture, 3, 3, {-1, 0, 9, 9}}, canvas, 10, 20, 16);
    EXPECT_EQ(Grab({11, 21, 2, 2}), (Pixels{5, 6, 8, 15}));
    EXPECT_EQ(Painted(), 4);

    // Brightening adds the level to each component and saturates: 8 + 20 = 28, but 15 + 20 stops
    // at 31.
    BlitImageBrightened(ImageOf(canvas, {11, 22, 2, 1}), canvas, 11, 22, 20);
    EXPECT_EQ(Grab({11, 22, 2, 1}), (Pixels{Pack({20, 20, 28}), Pack({20, 20, 31})}));
}

class OverlayTest : public CanvasTest {
protected:
    static constexpr Pixel Red = 0x7C00, Blue = 0x001F;

    void Compose(const Bytes& stream) { CompositeOverlay(*base, *overlay, canvas, stream); }

    static std::unique_ptr<ScreenBuffer> Filled(Pixel colour) {
        auto frame = std::make_unique<ScreenBuffer>();
        frame->pixels.fill(colour);
        return frame;
    }
    std::unique_ptr<ScreenBuffer> base = Filled(Red);
    std::unique_ptr<ScreenBuffer> overlay = Filled(Blue);
};

TEST_F(OverlayTest, RunsKeepCoverOrMix) {
    // A run of kind 0 keeps the base for a three-byte count, kind 1 has a count and one alpha, and
    // kind 7 here has one alpha per pixel. The kept run of length 0 ends the stream, so the last
    // run leaves pixel 6 grey.
    Compose({0, 2, 0, 0, 1, 1, 248, 1, 1, 128, 7, 2, 0, 247, 0, 0, 0, 0, 1, 9, 255});
    EXPECT_EQ(Grab({0, 0, 7, 1}), (Pixels{Red, Red, Blue, Pack({15, 0, 16}), Red, Pack({1, 0, 30}), Grey}));
}

TEST_F(OverlayTest, TheStreamsEndOrTheFramesEndStopsIt) {
    // Counts are little-endian: 0, 1, 1 is 256 + 65536 = 65792. 0x04AFFF is one pixel short of the
    // frame, so the run of nine after it has room for one.
    const std::pair<Bytes, int> cases[] = {
        {{0, 5, 0}, 0},
        {{1, 5}, 0},
        {{2, 5, 255, 255}, 2},
        {{0, 0, 1, 1}, 65792},
        {{0, 255, 255, 255, 1, 9, 255}, ScreenPixels},
        {{0, 0xFF, 0xAF, 0x04, 1, 9, 255}, ScreenPixels},
    };
    for (const auto& [stream, painted] : cases) {
        Clear();
        Compose(stream);
        EXPECT_EQ(Painted(), painted);
    }
}

}  // namespace
}  // namespace vanteris::test
