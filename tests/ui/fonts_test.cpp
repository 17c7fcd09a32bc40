/*
 * Pins how text is measured, wrapped and drawn, using numbers worked out from each letter's
 * advance. The plain tests call the functions directly, while the fixture tests draw into
 * BackBuffer and read pixels back, where a pixel's colour tells which glyph frame was drawn.
 * Measuring and drawing are checked apart because the pen does not advance exactly as the measure
 * says. The last tests cover the shipped fonts, the fade ramp and the numbering of interface
 * strings.
 */
#include "ui/fonts.h"

#include <algorithm>

#include "base/text.h"
#include "base/warnings.h"
#include "engine/display.h"
#include "support/ui.h"
#include "ui/fade_ramp.h"
#include "ui/glyphs.h"
#include "ui/ui_text.h"
#include "ui/word_wrap.h"

namespace vanteris {
namespace {

using test::FrameColour;
using Text = test::UiTest;
using Lines = std::vector<std::string>;

// Only the first byte of the converted text is looked up. 255 means no glyph: the plain space gets
// it, while the no-break space has a glyph of its own, 115.
TEST(Glyphs, FollowTheOrderOfTheFontFiles) {
    const std::pair<const char*, int> cases[] = {
        {"Z", 25},  {"a", 26},  {"9", 61},  {"é", 62},  {"ÿ", 83},  {"ß", 94},
        {"&", 95},  {"‘", 97},  {"'", 98},  {"¿", 113}, {"_", 117}, {"\u00A0", 115},
        {"æ", 118}, {"Õ", 136}, {" ", 255}, {"#", 255}, {"@", 255}, {"\n", 255}};
    for (const auto& [character, glyph] : cases)
        EXPECT_EQ(GlyphIndex(FromUtf8(character)[0]), glyph) << character;
}

TEST(Measures, DependOnTheFont) {
    // In the small font A, the space and b advance 15, 11 and 10. A character without a glyph
    // counts 1 there but 2 in Medium and Large, so "A#" in Medium is 22 + 2.
    EXPECT_EQ(TextWidth("A b", Font::Small), 36);
    EXPECT_EQ(TextWidth("A b", Font{12}), 36);
    EXPECT_EQ(TextWidth("A#", Font::Medium), 24);
    EXPECT_EQ(TextWidth("A#", Font::Large), 32);
    EXPECT_EQ(TextWidth("A#", Font::Credo), 13);
    // The small font's measure ends at the line break, leaving the 15 of A. In the popup font the
    // break counts as a character without a glyph: 15 + 1 + 10.
    EXPECT_EQ(TextWidth("A\nb", Font::Small), 15);
    EXPECT_EQ(TextWidth("A\nb", Font::Popup), 26);
    // A word ends at the first space or line break, so the second A is not counted in either
    // check.
    EXPECT_EQ(WordWidthSmall("Ab A"), 25);
    EXPECT_EQ(WordWidth("A#b\nA", Font::Medium), 36);
    EXPECT_EQ(CharWidth(' ', Font::Medium), 16);
    EXPECT_EQ(CharWidth('A', Font::Large), 30);
    EXPECT_EQ(CharWidth('#', Font::MediumDark), 2);
    EXPECT_EQ(CharWidth('#', Font::Credo), 1);
    EXPECT_EQ(CharWidth('\xD5', Font::Credo), 10);
    // For these two fonts CharWidth gives 1 even for A, though their boxes below are built on its
    // full 15.
    EXPECT_EQ(CharWidth('A', Font::SmallAlt), 1);
    EXPECT_EQ(CharWidth('A', Font{-3}), 1);
}

TEST(Measures, TheBoxFollowsAlignmentAndHalo) {
    // Without a halo a box is the text's width plus a pixel on either side, 15 + 2 = 17. Right
    // alignment takes off the whole width, 100 - 15 - 1 = 84, and centring takes half, rounded
    // down, 100 - 7 - 1 = 92. ScreenCentre ignores the given x: (640 - 15) / 2 - 1 = 311. A halo
    // moves the left edge out by 16 in the small fonts and by 30 in Medium and Large.
    const std::pair<TextLook, Rect> cases[] = {
        {{}, {99, 46, 17, 20}},
        {{.align = Align::Right}, {84, 46, 17, 20}},
        {{.align = Align::Centre}, {92, 46, 17, 20}},
        {{.align = Align::ScreenCentre}, {311, 46, 17, 20}},
        {{.style = 3}, {83, 33, 67, 40}},
        {{.font = Font::SmallAlt, .align = Align::Right, .style = NarrowHalo}, {68, 33, 67, 40}},
        {{.font = Font{12}, .style = NarrowHalo}, {83, 33, 67, 40}},
        {{.font = Font{-3}}, {99, 46, 17, 20}},
        {{.font = Font::Medium, .style = NarrowHalo}, {69, 31, 103, 64}},
        {{.font = Font::Medium, .style = WideHalo}, {69, 34, 103, 64}},
        {{.font = Font::Large, .style = NarrowHalo}, {69, 29, 111, 64}},
        {{.font = Font::Large, .style = WideHalo | WithShadow}, {69, 32, 111, 64}},
        {{.font = Font::Large, .style = 4}, {99, 42, 32, 40}},
        {{.font = Font::Popup, .style = WideHalo}, {99, 46, 17, 20}},
        {{.font = Font::MediumDark, .style = NarrowHalo}, {99, 44, 24, 30}},
        {{.font = Font::CredoSecond, .style = WideHalo}, {99, 46, 13, 20}},
        // It draws a halo, but its box is its letters' alone.
        {{.font = Font::System, .style = NarrowHalo}, {99, 44, 10, 13}},
    };
    for (const auto& [look, box] : cases)
        EXPECT_EQ(TextRect("A", 100, 50, look), box)
            << static_cast<int>(look.font) << ", style " << look.style;
    EXPECT_EQ(TextRect("", 100, 50, {.style = NarrowHalo}), Rect{});
}

// In the small font, a is 11 pixels wide, and so is the space.
TEST(Wrapping, BreaksAtLineEndsThenSpacesThenAnywhere) {
    const auto wrap = [](std::string_view text, int width) { return WrapText(text, width, Font::Small); };
    // "aa  aaa" would be 77 wide, so the line breaks at the spaces and both are dropped.
    EXPECT_EQ(wrap("aa  aaa a", 66), (Lines{"aa", "aaa a"}));
    // Four letters are exactly 44, yet only three are taken: a line must stay narrower than the
    // width.
    EXPECT_EQ(wrap("aaaaaaa", 44), (Lines{"aaa", "aaa", "a"}));
    EXPECT_EQ(wrap("a\r\n\r\naa\n", 200), (Lines{"a", "aa"}));
    // A letter wider than the line still gets a line to itself, so wrapping moves on at any width.
    EXPECT_EQ(wrap("aa", 5), (Lines{"a", "a"}));
    // At one letter to a line this would need 500 lines, but the result stops at 65.
    EXPECT_EQ(wrap(std::string(500, 'a'), 12).size(), 65U);
}

TEST_F(Text, ColoursBrightenOrDarkenWhatLiesUnderTheGlyph) {
    // Leaves the buffer as drawn, so the checks that read (13, 20) see the drawing made just
    // before them.
    const auto drawn = [](TextLook look, Pixel under = 0) {
        BackBuffer.pixels.fill(under);
        DrawFontText("B", 10, 10, look);
        return BackBuffer.At(10, 10);
    };
    const Pixel grey = Pack({16, 16, 16});
    EXPECT_EQ(drawn({}), FrameColour(1));
    EXPECT_EQ(drawn({.font = Font::CredoSecond, .colour = 20}), FrameColour(136));
    // With a colour the glyph brightens what lies under it instead of showing its own pixels. 20
    // gives three equal levels, 63 and 127 give tints.
    EXPECT_EQ(drawn({.colour = 20}), Brighten(0, Levels{20, 20, 20}));
    EXPECT_EQ(drawn({.colour = 63}), Brighten(0, Levels{31, 0, 0}));
    EXPECT_EQ(drawn({.colour = 127}), Brighten(0, Levels{31, 24, 0}));
    // MediumDark darkens instead: at 16 it halves the grey beneath, from 16 to 8.
    EXPECT_EQ(drawn({.font = Font::MediumDark, .colour = 16}, grey), Pack({8, 8, 8}));

    // A shadowed glyph is drawn twice. Its frame is 3 wide, so column 13 belongs to the copy set
    // off to the right. With a colour that copy does the brightening; without one the roles swap,
    // at the full level of 31.
    EXPECT_EQ(drawn({.style = WithShadow, .colour = 20}), FrameColour(1));
    EXPECT_EQ(BackBuffer.At(13, 20), Brighten(0, Levels{20, 20, 20}));
    EXPECT_EQ(drawn({.style = WithShadow}), Brighten(0, Levels{31, 31, 31}));
    EXPECT_EQ(BackBuffer.At(13, 20), FrameColour(1));
}

// The glyph frames of the test are 3 pixels wide, so a line's ink ends 2 pixels after the place of its last
// glyph.
TEST_F(Text, ThePenAdvancesByTheRulesOfItsFont) {
    struct Case {
        std::string_view text;
        TextLook look;
        int x;
        int lastGlyphAt, lastFrame;
    };
    // The literal is split because a hex escape takes in every hex digit that follows, B included.
    // Byte FF ends the text in the small, popup and unnamed fonts below, but moves the pen in
    // Medium and Credo.
    const std::string_view toTheEnd =
        "A\xFF"
        "B";
    // Worked example for right alignment: the measure is 22 + 2 + 22 = 46, so the pen starts at
    // 154 and B lands at 154 + 22 + 1 = 177. For Centre, "AB" is 30 wide, starts at 85 and has its
    // B at 100.
    const Case cases[] = {
        {"A#B", {.font = Font::Medium}, 100, 123, 1},  // 1 for a character without a glyph, 2 in the measure
        {"A#B", {.font = Font::Large}, 100, 132, 1},
        {"A#B", {.font = Font::Credo}, 100, 112, 1},
        {"A#B", {.font = Font::CredoSecond}, 100, 112, 136},
        {"A B", {}, 100, 126, 1},
        {"A B", {.font = Font::Medium}, 100, 138, 1},
        {"A\nB", {}, 100, 116, 1},
        {toTheEnd, {}, 100, 100, 0},
        {toTheEnd, {.font = Font::Popup}, 100, 100, 0},
        {toTheEnd, {.font = Font::SmallAlt}, 100, 100, 0},
        {toTheEnd, {.font = Font{12}}, 100, 100, 0},
        {toTheEnd, {.font = Font::Medium}, 100, 139, 1},
        {toTheEnd, {.font = Font::Credo}, 100, 121, 1},
        {"A#B", {.font = Font::Medium, .align = Align::Right}, 200, 177, 1},  // its pen stops at 199
        {"AB", {.align = Align::Centre}, 100, 100, 1},
        {"llllllllllllllllllll", {.align = Align::ScreenCentre}, 0, 365, 37},  // 100 wide, from 270
    };
    for (const auto& [text, look, x, lastGlyphAt, lastFrame] : cases) {
        BackBuffer.pixels.fill(0);
        DrawFontText(text, x, 100, look);
        // Scans from the right edge to the last inked pixel, which is why each case starts on a
        // cleared buffer.
        int end = ScreenWidth - 1;
        while (end > 0 && BackBuffer.At(end, 100) == 0) --end;
        EXPECT_EQ(end, lastGlyphAt + 2) << ToUtf8(text) << " in font " << static_cast<int>(look.font);
        EXPECT_EQ(BackBuffer.At(end, 100), FrameColour(lastFrame)) << ToUtf8(text);
    }
}

// The tiles start at the pen, every 16 pixels, and the right cap stands at the first multiple of 16 that is
// at least the width, never before 16. The halo frames here are 16 pixels wide, and 30 high but for the left
// caps, which are 40 high so that they show beneath the first tile.
TEST_F(Text, TheHaloTilesFromThePenAndCapsAtTheNextMultipleOf16) {
    std::vector<FrameSize> halo(13, {16, 30});
    for (const int leftCap : {1, 4, 7, 10}) halo[leftCap].h = 40;
    // Must be on disk before LoadFonts, or the halo would keep its earlier frames.
    folder.Write("TYPO\\halo.spr", test::BlockSpriteFile(halo));
    LoadFonts();

    struct Case {
        std::string_view text;
        TextLook look;
        int above;  // the pen, where the frames' tops lie
        int left;   // frame; the middle and the right cap follow it
        int capAt;  // from the pen
    };
    // The left cap is frame 1 or 7 for Medium and Large, and 4 or 10 for the other fonts here.
    const Case cases[] = {
        {"ll", {.style = NarrowHalo}, 11, 4, 16},                       // 10 wide
        {"A#", {.style = NarrowHalo}, 11, 4, 16},                       // 16
        {"llll", {.style = WideHalo}, 11, 10, 32},                      // 20
        {"AA##", {.style = WideHalo}, 11, 10, 32},                      // 32
        {"aaa", {.style = NarrowHalo}, 11, 4, 48},                      // 33
        {"A", {.font = Font::Medium, .style = NarrowHalo}, 22, 1, 32},  // 22
        {"A", {.font = Font::Medium, .style = WideHalo}, 22, 7, 32},
        {"ll", {.font = Font::Large, .style = 3}, 22, 7, 32},  // 18
        {"l", {.font = Font::SmallAlt, .style = NarrowHalo}, 11, 4, 16},
        {"l", {.font = Font{-3}, .style = WideHalo}, 11, 10, 16},
        {"l", {.font = Font::System, .style = NarrowHalo}, 11, 4, 16},
    };
    for (const auto& [text, look, above, left, capAt] : cases) {
        BackBuffer.pixels.fill(0);
        DrawFontText(text, 200, 100, look);
        const int top = 100 - above;
        EXPECT_EQ(BackBuffer.At(200, top - 1), 0) << text;
        // The middle frame covers the pen's own column too, hiding the left cap in this row.
        for (int x = 200; x < 200 + capAt; ++x) EXPECT_EQ(BackBuffer.At(x, top), FrameColour(left + 1)) << x;
        EXPECT_EQ(BackBuffer.At(200 + capAt, top), FrameColour(left + 2)) << text;
        EXPECT_EQ(BackBuffer.At(200 + capAt + 16, top), 0) << text;
        // Row 35 is below the 30 rows of the middle frames, so only the left cap shows there,
        // within its own 16 columns.
        EXPECT_EQ(BackBuffer.At(200, top + 35), FrameColour(left)) << text;
        EXPECT_EQ(BackBuffer.At(216, top + 35), 0) << text;
    }
}

// The ink of A and B is 14 wide, so the width is reached inside the first word.
TEST_F(Text, AParagraphBreaksAfterTheWordThatFillsTheLineAndStopsAtItsBottom) {
    // Words are drawn whole, so the third A stands at 30 despite the width of 20. On the next line
    // B takes 15, still under 20, and C joins it at 15 + 11 = 26.
    DrawParagraph("AAA B C\nD E", 0, 0, 20, 42);
    EXPECT_EQ(BackBuffer.At(30, 0), FrameColour(0));
    EXPECT_EQ(BackBuffer.At(0, 14), FrameColour(1));
    EXPECT_EQ(BackBuffer.At(26, 14), FrameColour(2));
    EXPECT_EQ(BackBuffer.At(0, 28), FrameColour(3));

    DrawParagraph("A\nB", 200, 0, 20, 14);
    EXPECT_EQ(BackBuffer.At(200, 14), 0);
}

// A tail of two pixels reads as a letter cut off at its foot. Each shipped font's tails reach at least three
// pixels under its baseline, the foot of an x, and the larger the font, the deeper.
TEST_F(Text, TheShippedFontsTailsReadAsTails) {
    UseShippedFonts();
    // Gives the lowest row that holds ink, or -1 for a blank buffer.
    const auto lowestInk = [](std::string_view letter, Font font) {
        BackBuffer.pixels.fill(0);
        DrawFontText(letter, 100, 100, {.font = font});
        for (int y = ScreenHeight - 1; y >= 0; --y) {
            if (std::ranges::any_of(BackBuffer.Row(y), [](Pixel pixel) { return pixel != 0; })) return y;
        }
        return -1;
    };
    // Holds the depth of the font before, so the fonts must be listed from small to large.
    int shallowest = 0;
    for (const Font font : {Font::Small, Font::Medium, Font::Large}) {
        const int baseline = lowestInk("x", font);
        int depth = ScreenHeight;
        for (const char* tailed : {"g", "j", "p", "q", "y"}) {
            const int tail = lowestInk(tailed, font) - baseline;
            EXPECT_GE(tail, 3) << tailed << " in font " << static_cast<int>(font);
            depth = std::min(depth, tail);
        }
        EXPECT_GT(depth, shallowest) << "font " << static_cast<int>(font);
        shallowest = depth;
    }
}

TEST(FadeRamp, MovesAtEveryThirdPixelLeftOfItsFront) {
    using Row = std::vector<std::uint8_t>;
    const auto lastRow = [](int step, RampStart start) {
        Row levels(ScreenWidth * ScreenHeight, 99);
        // The rectangle starts on the last row but is five high, so the rows below the screen must
        // be left out. It covers columns 631 to 638; the 99 on either side proves the neighbours
        // untouched.
        FillFadeRamp(std::span(levels).first<ScreenWidth * ScreenHeight>(), {631, 479, 8, 5}, step, start);
        return Row(levels.end() - 10, levels.end());
    };
    // Groups of three count from the right end, so eight columns split into 2, 3 and 3.
    EXPECT_EQ(lastRow(1, RampStart::Bright), (Row{99, 29, 29, 30, 30, 30, 31, 31, 31, 99}));
    EXPECT_EQ(lastRow(9, RampStart::Dark), (Row{99, 2, 2, 1, 1, 1, 0, 0, 0, 99}));
}

TEST_F(Text, InterfaceStringsAreNumberedByPositionAndMissingOnesReported) {
    // The hook's lambda captures nothing, so it needs a static list, cleared in case the test runs
    // again in the same process.
    static Lines missing;
    missing.clear();
    // What stands before a string's bar is ignored, so "7|zero" is string 0. A line without a bar
    // uses up no number, and one line may hold two strings.
    folder.Write("LOCAL\\L0\\text.txt", "7|zero\r\nno bar\r\na|one|b|two\r\n|\r\n|four");
    LoadUiText();
    // Set after loading, so that only the lookups below are recorded.
    MissingDataHook = [](std::string_view what) { missing.emplace_back(what); };
    Lines texts;
    for (int number = 0; number < 6; ++number) texts.push_back(UiText(number));
    MissingDataHook = nullptr;

    EXPECT_EQ(texts, (Lines{"zero", "one", "two", "", "four", ""}));
    // String 3 is in the file but empty, and is reported just like string 5, which is past the
    // end.
    EXPECT_EQ(missing, (Lines{"interface string 3", "interface string 5"}));
}

}  // namespace
}  // namespace vanteris
