/*
 * Draws one 5 x 3 picture from sprite files in different encodings and compares the pixels with
 * what each encoding and drawer should leave. A `Case` joins flags, encoded rows, expected picture
 * and drawer, and the `Cases` table then serves the tests for plain drawing, clipping, truncated
 * files and mutated files. A new encoding added there is therefore tried in all of these. The
 * remaining tests cover flags that drawers ignore, frame rectangles, malformed runs, recolouring,
 * and the loading of interface sprites.
 */
#include "engine/sprite.h"

#include <functional>

#include "base/text.h"
#include "base/warnings.h"
#include "engine/blitters.h"
#include "engine/canvas.h"
#include "engine/ui_sprites.h"
#include "support/game_folder.h"
#include "support/mutate.h"
#include "support/sprite_file.h"

namespace vanteris::test {
namespace {

// The palette's first entries, and the canvas.
constexpr Pixel P1 = 0x0401, P2 = 0x0802, P3 = 0x0C03, P4 = 0x1004, G = 0x4210;
// The canvas darkened by levels 16 and 8: 8 and 12 levels of each component.
constexpr Pixel Half = 0x2108, ThreeQuarters = 0x318C;

// Frames of 5 x 3 pixels with their hot spot at (2, 1).
const std::vector<Bytes> RawRows = {{1, 2, 0, 3, 4}, {0, 0, 1, 2, 0}, {4, 3, 2, 1, 1}};
// Two bytes a pixel, low byte first: 1, 4 is 0x0401, or P1. A pixel of 0 is clear, as index 0 is
// in the rows above.
const std::vector<Bytes> Raw16Rows = {
    {1, 4, 2, 8, 0, 0, 3, 12, 4, 16}, {0, 0, 0, 0, 1, 4, 2, 8, 0, 0}, {4, 16, 3, 12, 2, 8, 1, 4, 1, 4}};
const std::vector<Bytes> RleRows = {
    {0x42, 1, 2, 0x01, 0x42, 3, 4}, {0x02, 0x42, 1, 2, 0x01}, {0x42, 4, 3, 0x43, 2, 1, 1}};
// The top two bits of a run's first byte give its kind and the low six its length: 0x01 skips one
// pixel, 0x42 is followed by two opaque ones. The length counts pixels, not bytes, so 0x45 has ten
// bytes after it.
const std::vector<Bytes> Rle16Rows = {{0x42, 1, 4, 2, 8, 0x01, 0x42, 3, 12, 4, 16},
                                      {0x02, 0x42, 1, 4, 2, 8, 0x01},
                                      {0x45, 4, 16, 3, 12, 2, 8, 1, 4, 1, 4}};
const Pixels OpaquePicture = {P1, P2, G, P3, P4, G, G, P1, P2, G, P4, P3, P2, P1, P1};

// Level 200 is out of range and counts as 31. Level 0 is clear in a pair, but adds its colour in a blend run.
const std::vector<Bytes> PairRows = {{31, 1, 31, 2, 0, 200, 16, 3, 8, 4},
                                     {16, 1, 8, 2, 200, 3, 31, 0, 0, 0},
                                     {0, 1, 16, 2, 0, 0, 0, 0, 31, 4}};
// Kind 0x80 marks a blend run of (level, colour) pairs: 0x82, 16, 3, 8, 4 is colour 3 at level 16,
// then colour 4 at level 8.
const std::vector<Bytes> BlendRows = {{0x42, 1, 2, 0x01, 0x82, 16, 3, 8, 4},
                                      {0x83, 16, 1, 8, 2, 200, 3, 0x41, 0, 0x01},
                                      {0x82, 0, 1, 16, 2, 0x02, 0x41, 4}};
const std::vector<Bytes> Blend16Rows = {{0x42, 1, 4, 2, 8, 0x01, 0x82, 16, 3, 12, 8, 4, 16},
                                        {0x83, 16, 1, 4, 8, 2, 8, 200, 3, 12, 0x41, 0, 0, 0x01},
                                        {0x82, 0, 1, 4, 16, 2, 8, 0x02, 0x41, 4, 16}};

// The sprite's colour is added unscaled to the darkened canvas. Level 31 leaves nothing of the
// canvas, so P3 stands alone, and the 0 after it is an opaque pixel of index 0, which is not clear
// in these encodings.
Pixels BlendedPicture(Pixel atLevel0) {
    return {P1, P2, G, P3 + Half, P4 + ThreeQuarters, P1 + Half, P2 + ThreeQuarters,
            P3, 0,  G, atLevel0,  P2 + Half,          G,         G,
            P4};
}

// A glyph of `BlendRows`, from what becomes of the canvas under opaque pixels and under levels 31, 16 and 8.
Pixels GlyphPicture(Pixel opaque, Pixel at31, Pixel at16, Pixel at8) {
    return {opaque, opaque, G, at16, at8, at16, at8, at31, opaque, G, G, at16, G, G, opaque};
}

using Drawer = std::function<void(const SpritePtr&, ScreenBuffer&, int x, int y, int frame)>;
// Brightening adds its amounts: green 16 + 10 = 26 under an opaque pixel. The 127 counts as no
// more than 31, because at level 8 red rises by just 8.
const Drawer Brightened = [](auto&&... arguments) { DrawSpriteBrightened(arguments..., {127, 10, 0}); };
// Darkening scales instead: green becomes 16 * (32 - 10) / 32 = 11. The negative amount leaves
// blue as it was.
const Drawer Darkened = [](auto&&... arguments) { DrawSpriteDarkened(arguments..., {31, 10, -3}); };

struct Case {
    std::uint16_t flags;
    std::vector<Bytes> rows;
    Pixels picture;
    Drawer draw = DrawSpriteFrame;

    // The picture is frame 1, behind an empty frame 0, so a reader that mixes up the frame offsets
    // fails.
    Bytes File() const { return SpriteFile(flags, {{0, 0, 0, {}}, {5, 2, 1, rows}}); }
};

// Encodings that share rows also share a picture, apart from level 0: pairs leave the canvas
// there, while blend runs add the colour to it. The last three rows swap the drawer and treat the
// same runs as a glyph, whose own colours do not matter.
const std::vector<Case> Cases = {
    {0x08, RawRows, OpaquePicture},
    {0x0E, RawRows, OpaquePicture},
    {0x80, Raw16Rows, OpaquePicture},
    {0x28, RleRows, OpaquePicture},
    {0xA0, Rle16Rows, OpaquePicture},
    {0x14, PairRows, BlendedPicture(G)},
    {0x18, PairRows, BlendedPicture(G)},
    {0x34, BlendRows, BlendedPicture(P1 + G)},
    {0x38, BlendRows, BlendedPicture(P1 + G)},
    {0x78, BlendRows, BlendedPicture(P1 + G)},
    {0xB0, Blend16Rows, BlendedPicture(P1 + G)},
    {0xF0, Blend16Rows, BlendedPicture(P1 + G)},
    {0x70, BlendRows, GlyphPicture(0xFFFF, 0x7FFF, 0x7FFF, Pack({24, 24, 24})), DrawSpriteWhite},
    {0x74, BlendRows,
     GlyphPicture(Pack({31, 26, 16}), Pack({31, 26, 16}), Pack({31, 21, 16}), Pack({24, 18, 16})),
     Brightened},
    {0x78, BlendRows,
     GlyphPicture(Pack({0, 11, 16}), Pack({0, 11, 16}), Pack({8, 13, 16}), Pack({12, 15, 16})), Darkened},
};

class SpriteTest : public CanvasTest {
protected:
    // Draws the case's frame with its corner at (left, top), and expects its picture inside `window` only.
    void ExpectDrawn(const Case& c, int left, int top, const ClipBounds& window) {
        Clear();
        // A copy of the cleared canvas, on which the visible part of the picture is then set pixel
        // by pixel.
        const auto expected = std::make_unique<ScreenBuffer>(canvas);
        for (int i = 0; i < 15; ++i) {
            const int x = left + i % 5;
            const int y = top + i / 5;
            if (x >= window.xMin && x < window.xMax && y >= window.yMin && y < window.yMax)
                expected->At(x, y) = c.picture[i];
        }
        // Drawing takes the position of the hot spot, so (2, 1) is added to put the corner at
        // (left, top). Comparing whole canvases also catches pixels written outside the window.
        c.draw(ReadSprite(c.File()), canvas, left + 2, top + 1, 1);
        EXPECT_TRUE(canvas == *expected) << Format("flags %X at %d, %d", c.flags, left, top);
    }
};

TEST_F(SpriteTest, EveryEncodingDrawsItsPicture) {
    for (const Case& c : Cases) {
        Clear();
        c.draw(ReadSprite(c.File()), canvas, 12, 21, 1);
        EXPECT_EQ(Grab({10, 20, 5, 3}), c.picture) << Format("flags %X", c.flags);
    }
}

TEST_F(SpriteTest, FramesAreCutAtEveryEdgeOfTheClip) {
    ClipRect = {100, 103, 50, 52};  // smaller than the frame
    for (const Case& c : Cases) {
        // The steps run from wholly outside on one side to wholly outside on the other: at 95 the
        // frame ends at column 99, and at 103 it begins just past the clip. In between, 99 is cut
        // on both sides at once.
        for (int left = 95; left <= 103; ++left) ExpectDrawn(c, left, 50, ClipRect);
        for (int top = 47; top <= 52; ++top) ExpectDrawn(c, 99, top, ClipRect);
    }
}

TEST_F(SpriteTest, FramesAreCutAtTheScreenWhateverTheClip) {
    // The clip reaches beyond the canvas, so it cannot be what stops the drawing. The expected
    // window is a default `ClipBounds`, the whole screen.
    ClipRect = {-50, 700, -50, 500};
    for (const Case& c : Cases) {
        for (auto [left, top] : {std::pair{-1, -1}, {637, -2}, {-4, 478}, {639, 479}, {640, 480}})
            ExpectDrawn(c, left, top, {});
    }
}

TEST_F(SpriteTest, DrawersIgnoreWhatTheyDoNotServe) {
    // These files are read successfully and still have a frame rectangle, but their drawer must
    // leave the canvas alone. The pictures are left out since nothing is compared with them.
    const std::vector<Case> ignored = {
        {0x04, RawRows},
        {0x24, RleRows},
        {0x00, RawRows},
        {0x88, Raw16Rows},
        {0x90, PairRows},
        {0x108, RawRows},
        {0x208, RawRows},
        {0x70, BlendRows},
        {0x38, BlendRows, {}, DrawSpriteWhite},
        {0xF0, Blend16Rows, {}, Brightened},
        {0x270, BlendRows, {}, Darkened},
    };
    for (const Case& c : ignored) {
        const SpritePtr sprite = ReadSprite(c.File());
        c.draw(sprite, canvas, 12, 21, 1);
        EXPECT_EQ(Painted(), 0) << Format("flags %X", c.flags);
        EXPECT_EQ(SpriteFrameRect(sprite, 12, 21, 1), (Rect{10, 20, 5, 3}));
    }
    // Frame 0 is empty, and -1 and 2 lie outside the file's two frames.
    for (int frame : {-1, 0, 2}) DrawSpriteFrame(ReadSprite(Cases[0].File()), canvas, 12, 21, frame);
    DrawSpriteFrame(nullptr, canvas, 12, 21, 0);
    EXPECT_EQ(Painted(), 0);
}

TEST_F(SpriteTest, ABlendSumCarriesIntoTheNextComponent) {
    // One pixel of colour 0x001F at level 0 over the canvas: blue is 31 + 16 = 47, which leaves 15
    // and carries 1 into green, making 17.
    DrawSpriteFrame(ReadSprite(SpriteFile(0xB0, {{1, 0, 0, {{0x81, 0, 31, 0}}}})), canvas, 0, 0, 0);
    EXPECT_EQ(canvas.At(0, 0), Pack({16, 17, 15}));
}

TEST_F(SpriteTest, FrameRectIsClipped) {
    const SpritePtr sprite = ReadSprite(SpriteFile(0x08, {{20, 5, 5, std::vector(10, Bytes(20))}}));
    // The hot spot (5, 5) puts the corner at (-5, -5), so 15 of the 20 columns and 5 of the 10
    // rows remain.
    EXPECT_EQ(SpriteFrameRect(sprite, 0, 0, 0), (Rect{0, 0, 15, 5}));
    EXPECT_EQ(SpriteFrameRect(sprite, 635, 482, 0), (Rect{630, 477, 10, 3}));
    // A frame that starts exactly on the right edge keeps its position and height with a width of
    // 0. One pixel further right the whole rectangle is zero.
    EXPECT_EQ(SpriteFrameRect(sprite, 645, 5, 0), (Rect{640, 0, 0, 10}));
    EXPECT_EQ(SpriteFrameRect(sprite, 646, 5, 0), Rect{});
    EXPECT_EQ(SpriteFrameRect(sprite, 50, 50, 1), Rect{});
    EXPECT_EQ(SpriteFrameRect(nullptr, 50, 50, 0), Rect{});
}

TEST(SpriteFileTest, InfoFollowsTheFlags) {
    const auto info = [](const Bytes& file) {
        const SpriteInfo i = GetSpriteInfo(ReadSprite(file));
        return std::array{i.paletteKind, i.pixelKind, i.paletteBytes, i.frameCount};
    };
    EXPECT_EQ(info(SpriteFile(0x70, {{}})), (std::array{0, 6, 0, 1}));
    EXPECT_EQ(info(SpriteFile(0x0C, {{}, {}})), (std::array{2, 0, 1024, 2}));
    EXPECT_EQ(info(SpriteFile(0x2C4, {})), (std::array{2, 9, 512, 0}));
    EXPECT_EQ(info({0x82, 0, 0xFF, 7, 0xFF, 0xFF, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
              (std::array{1, 7, 0, 1}));
}

TEST(SpriteFileTest, DamageIsRefused) {
    for (const Case& c : Cases) {
        const Bytes file = c.File();
        // Each proper prefix of a valid file must be refused, so a cut in the header, the palette
        // or the rows is never read as a shorter sprite.
        for (std::size_t size = 0; size < file.size(); ++size)
            ASSERT_FALSE(ReadSprite({file.data(), size})) << size;
    }
    // Skipping one pixel and then drawing two needs three columns, but the frame has two.
    EXPECT_FALSE(ReadSprite(SpriteFile(0x28, {{2, 0, 0, {{0x01, 0x42, 1, 1}}}}))) << "run beyond the row";
    EXPECT_FALSE(ReadSprite(SpriteFile(0x28, {{1, 0, 0, {{0x81, 1, 1}}}}))) << "blend run in plain RLE";
    EXPECT_FALSE(ReadSprite(SpriteFile(0x38, {{1, 0, 0, {{0xC1, 1, 1}}}}))) << "unknown run";
}

TEST(SpriteFileTest, RowsThatShareBytesCannotExhaustMemory) {
    // 20,000 rows that all start at one row of 30,000 empty runs.
    Bytes row(30'000, 0x00);
    // The skip of one pixel brings the row to its width of 1, so its length is no ground for
    // refusal. What has to be refused is the total: 20,000 rows of 30,000 runs come to 600
    // million.
    row.push_back(0x01);
    std::vector<Bytes> rows(20'000);
    rows.back() = row;
    EXPECT_FALSE(ReadSprite(SpriteFile(0xA0, {{1, 0, 0, rows}})));
}

TEST_F(SpriteTest, MutatedFilesAreRefusedOrDrawnWithinBounds) {
    int accepted = 0;
    for (const Case& c : Cases) {
        const Bytes file = c.File();
        for (unsigned seed = 0; seed < 600; ++seed) {
            const SpritePtr sprite = ReadSprite(Mutate(file, seed));
            accepted += sprite != nullptr;
            // The loop is also reached for refused files, so `GetSpriteInfo` has to accept a null
            // sprite.
            for (int frame = 0; frame < GetSpriteInfo(sprite).frameCount; ++frame) {
                // The two positions push frames over the top left and the bottom right of the
                // screen, where a wrong bound would write outside the canvas.
                c.draw(sprite, canvas, 1, 0, frame);
                c.draw(sprite, canvas, 639, 479, frame);
            }
        }
    }
    // Guards the test itself: if nearly all mutated files were refused, the drawing above would
    // hardly be tried.
    EXPECT_GT(accepted, 500);
}

TEST_F(SpriteTest, RecolouringLosesTheLowestGreenBitAndMissingFilesAreReported) {
    const GameFolder folder;
    folder.Write("INTER\\SBLU.SPR", Cases[0].File());
    folder.Write("INTER\\WHITE.COL", Bytes(1024, 0xFF));
    folder.Write("INTER\\SHORT.COL", Bytes(1023, 0xFF));
    // The second sprite is drawn one pixel to the right and covers all but the first column of the
    // top row there. P1 beside 0x7FDF shows that recolouring did not change what `LoadSprite`
    // returns for the same file.
    DrawSpriteFrame(LoadRecolouredSprite("INTER\\sblu.spr", "INTER\\white.col"), canvas, 2, 1, 1);
    DrawSpriteFrame(LoadSprite("INTER\\sblu.spr"), canvas, 3, 1, 1);
    EXPECT_EQ(Grab({0, 0, 2, 1}), (Pixels{0x7FDF, P1}));

    static std::vector<std::string> reports;
    MissingDataHook = [](std::string_view what) { reports.emplace_back(what); };
    EXPECT_FALSE(LoadSprite("NONE.SPR"));
    // The table is one byte short of 1024 and is reported in the same way as a file that does not
    // exist.
    EXPECT_FALSE(LoadRecolouredSprite("INTER\\sblu.spr", "INTER\\short.col"));
    MissingDataHook = nullptr;
    // The exchange empties the static list, so a repeated run in the same process starts with
    // none.
    EXPECT_EQ(std::exchange(reports, {}),
              (std::vector<std::string>{"file NONE.SPR", "file INTER\\short.col"}));
}

TEST(UiSpritesTest, FramePiecesAreMeasuredWhereTheyShow) {
    const GameFolder folder;
    const FrameBytes centred = {4, 2, 3, std::vector(6, Bytes(4))};
    folder.Write("INTER\\BackGround.spr", SpriteFile(0x08, std::vector(5, centred)));
    folder.Write("INTER\\Arrow.spr", SpriteFile(0x08, {{}, {}, {3, 0, 0, {Bytes(3)}}}));
    LoadUiSprites();
    const auto size = [](FrameSize s) { return std::pair(s.w, s.h); };
    // The hot spot's offset is taken off one side: 4 - 2 = 2 columns for piece 1, and 6 - 3 = 3
    // rows for piece 2.
    EXPECT_EQ(size(FramePieceSizes[1]), std::pair(2, 6));
    EXPECT_EQ(size(FramePieceSizes[2]), std::pair(4, 3));
    // Entry 1 of the arrow sizes comes from the file's frame 2, the one frame here that is not
    // empty.
    EXPECT_EQ(size(ArrowFrameSizes[1]), std::pair(3, 1));
    EXPECT_FALSE(CursorSprite);
    FreeUiSprites();
    EXPECT_FALSE(ArrowSprite);
}

}  // namespace
}  // namespace vanteris::test
