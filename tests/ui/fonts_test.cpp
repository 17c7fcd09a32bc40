#include "ui/fonts.h"

#include "base/text.h"
#include "base/warnings.h"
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

TEST(Glyphs, FollowTheOrderOfTheFontFiles) {
    const std::pair<const char*, int> cases[] = {
        {"Z", 25},  {"a", 26},  {"9", 61},  {"é", 62},  {"ÿ", 83},  {"ß", 94},
        {"&", 95},  {"‘", 97},  {"'", 98},  {"¿", 113}, {"_", 117}, {"\u00A0", 115},
        {"æ", 118}, {"Õ", 136}, {" ", 255}, {"#", 255}, {"@", 255}, {"\n", 255}};
    for (const auto& [character, glyph] : cases)
        EXPECT_EQ(GlyphIndex(FromUtf8(character)[0]), glyph) << character;
}

TEST(Measures, DependOnTheFont) {
    EXPECT_EQ(TextWidth("A b", Font::Small), 36);
    EXPECT_EQ(TextWidth("A b", Font{12}), 36);
    EXPECT_EQ(TextWidth("A#", Font::Medium), 24);
    EXPECT_EQ(TextWidth("A#", Font::Large), 32);
    EXPECT_EQ(TextWidth("A#", Font::Credo), 13);
    EXPECT_EQ(TextWidth("A\nb", Font::Small), 15);
    EXPECT_EQ(TextWidth("A\nb", Font::Popup), 26);
    EXPECT_EQ(WordWidthSmall("Ab A"), 25);
    EXPECT_EQ(WordWidth("A#b\nA", Font::Medium), 36);
    EXPECT_EQ(CharWidth(' ', Font::Medium), 16);
    EXPECT_EQ(CharWidth('#', Font::Credo), 1);
    EXPECT_EQ(CharWidth('\xD5', Font::Credo), 10);
    EXPECT_EQ(CharWidth('A', Font::SmallAlt), 1);
}

TEST(Measures, TheBoxFollowsAlignmentAndHalo) {
    const std::pair<TextLook, Rect> cases[] = {
        {{}, {99, 46, 17, 20}},
        {{.align = Align::Right}, {84, 46, 17, 20}},
        {{.align = Align::Centre}, {92, 46, 17, 20}},
        {{.align = Align::ScreenCentre}, {311, 46, 17, 20}},
        {{.style = 3}, {83, 33, 67, 40}},
        {{.font = Font::Medium, .style = NarrowHalo}, {69, 31, 103, 64}},
        {{.font = Font::Large, .style = WideHalo | WithShadow}, {69, 32, 111, 64}},
        {{.font = Font::Large, .style = 4}, {99, 42, 32, 40}},
        {{.font = Font::Popup, .style = WideHalo}, {99, 46, 17, 20}},
    };
    for (const auto& [look, box] : cases) EXPECT_EQ(TextRect("A", 100, 50, look), box) << box.w;
}

// In the small font, a is 11 pixels wide, and so is the space.
TEST(Wrapping, BreaksAtLineEndsThenSpacesThenAnywhere) {
    const auto wrap = [](std::string_view text, int width) { return WrapText(text, width, Font::Small); };
    EXPECT_EQ(wrap("aa  aaa a", 66), (Lines{"aa", "aaa a"}));
    EXPECT_EQ(wrap("aaaaaaa", 44), (Lines{"aaa", "aaa", "a"}));
    EXPECT_EQ(wrap("a\r\n\r\naa\n", 200), (Lines{"a", "aa"}));
    EXPECT_EQ(wrap("aa", 5), (Lines{"a", "a"}));
    EXPECT_EQ(wrap(std::string(500, 'a'), 12).size(), 65U);
}

TEST_F(Text, ColoursBrightenOrDarkenWhatLiesUnderTheGlyph) {
    const auto drawn = [](TextLook look, Pixel under = 0) {
        BackBuffer.pixels.fill(under);
        DrawFontText("B", 10, 10, look);
        return BackBuffer.At(10, 10);
    };
    const Pixel grey = Pack({16, 16, 16});
    EXPECT_EQ(drawn({}), FrameColour(1));
    EXPECT_EQ(drawn({.font = Font::CredoSecond, .colour = 20}), FrameColour(136));
    EXPECT_EQ(drawn({.colour = 20}), Brighten(0, Levels{20, 20, 20}));
    EXPECT_EQ(drawn({.colour = 63}), Brighten(0, Levels{31, 0, 0}));
    EXPECT_EQ(drawn({.colour = 127}), Brighten(0, Levels{31, 24, 0}));
    EXPECT_EQ(drawn({.font = Font::MediumDark, .colour = 16}, grey), Pack({8, 8, 8}));

    EXPECT_EQ(drawn({.style = WithShadow, .colour = 20}), FrameColour(1));
    EXPECT_EQ(BackBuffer.At(13, 20), Brighten(0, Levels{20, 20, 20}));
    EXPECT_EQ(drawn({.style = WithShadow}), Brighten(0, Levels{31, 31, 31}));
    EXPECT_EQ(BackBuffer.At(13, 20), FrameColour(1));
}

TEST_F(Text, ThePenAdvancesByItsOwnRulesAndTheHaloTiles) {
    DrawFontText("A#B", 0, 0, {.font = Font::Medium});
    EXPECT_EQ(BackBuffer.At(22, 0), 0);
    EXPECT_EQ(BackBuffer.At(23, 0), FrameColour(1));

    DrawFontText(
        "A\xFF"
        "B",
        0, 20, {});
    for (int x = 3; x < 60; ++x) EXPECT_EQ(BackBuffer.At(x, 20), 0);

    DrawFontText("aaa", 100, 100, {.style = NarrowHalo});  // 33 wide
    EXPECT_EQ(BackBuffer.At(100, 88), 0);
    EXPECT_EQ(BackBuffer.At(147, 89), FrameColour(5));
    EXPECT_EQ(BackBuffer.At(148, 89), FrameColour(6));
}

// The tiles start at the pen, every 16 pixels, and the right cap stands at the first multiple of 16 that is
// at least the width, never before 16. The halo frames of the test are 16 pixels wide.
TEST_F(Text, TheHaloTilesFromThePenAndCapsAtTheNextMultipleOf16) {
    struct Case {
        std::string_view text;
        TextLook look;
        int above;        // the pen, where the frames' tops lie
        int middle, cap;  // frames
        int capAt;        // from the pen
    };
    const Case cases[] = {
        {"ll", {.style = NarrowHalo}, 11, 5, 6, 16},                       // 10 wide
        {"llll", {.style = WideHalo}, 11, 11, 12, 32},                     // 20 wide
        {"A", {.font = Font::Medium, .style = NarrowHalo}, 22, 2, 3, 32},  // 22 wide
        {"ll", {.font = Font::Large, .style = 3}, 22, 8, 9, 32},           // 18 wide
        {"l", {.font = Font::SmallAlt, .style = NarrowHalo}, 11, 5, 6, 16},
    };
    for (const auto& [text, look, above, middle, cap, capAt] : cases) {
        BackBuffer.pixels.fill(0);
        DrawFontText(text, 200, 100, look);
        const int top = 100 - above;
        EXPECT_EQ(BackBuffer.At(200, top - 1), 0) << text;
        for (int x = 200; x < 200 + capAt; ++x) EXPECT_EQ(BackBuffer.At(x, top), FrameColour(middle)) << x;
        EXPECT_EQ(BackBuffer.At(200 + capAt, top), FrameColour(cap)) << text;
    }
}

// The ink of A and B is 14 wide, so the width is reached inside the first word.
TEST_F(Text, AParagraphBreaksAfterTheWordThatFillsTheLineAndStopsAtItsBottom) {
    DrawParagraph("AAA B C\nD E", 0, 0, 20, 42);
    EXPECT_EQ(BackBuffer.At(30, 0), FrameColour(0));
    EXPECT_EQ(BackBuffer.At(0, 14), FrameColour(1));
    EXPECT_EQ(BackBuffer.At(26, 14), FrameColour(2));
    EXPECT_EQ(BackBuffer.At(0, 28), FrameColour(3));

    DrawParagraph("A\nB", 200, 0, 20, 14);
    EXPECT_EQ(BackBuffer.At(200, 14), 0);
}

TEST(FadeRamp, MovesAtEveryThirdPixelLeftOfItsFront) {
    using Row = std::vector<std::uint8_t>;
    const auto lastRow = [](int step, RampStart start) {
        Row levels(ScreenWidth * ScreenHeight, 99);
        FillFadeRamp(std::span(levels).first<ScreenWidth * ScreenHeight>(), {631, 479, 8, 5}, step, start);
        return Row(levels.end() - 10, levels.end());
    };
    EXPECT_EQ(lastRow(1, RampStart::Bright), (Row{99, 29, 29, 30, 30, 30, 31, 31, 31, 99}));
    EXPECT_EQ(lastRow(9, RampStart::Dark), (Row{99, 2, 2, 1, 1, 1, 0, 0, 0, 99}));
}

TEST_F(Text, InterfaceStringsAreNumberedByPositionAndMissingOnesReported) {
    static Lines missing;
    missing.clear();
    folder.Write("LOCAL\\L0\\text.txt", "7|zero\r\nno bar\r\na|one|b|two\r\n|\r\n|four");
    LoadUiText();
    MissingDataHook = [](std::string_view what) { missing.emplace_back(what); };
    Lines texts;
    for (int number = 0; number < 6; ++number) texts.push_back(UiText(number));
    MissingDataHook = nullptr;

    EXPECT_EQ(texts, (Lines{"zero", "one", "two", "", "four", ""}));
    EXPECT_EQ(missing, (Lines{"interface string 3", "interface string 5"}));
}

}  // namespace
}  // namespace vanteris
