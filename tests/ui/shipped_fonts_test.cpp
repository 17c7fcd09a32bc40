#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "base/text.h"
#include "support/game_folder.h"
#include "ui/fonts.h"
#include "ui/glyphs.h"

namespace vanteris {
namespace {

constexpr Pixel Ground = MakePixel(96, 96, 96);

int MarksWithin(const Rect& area) {
    int marks = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        marks += area.w - std::ranges::count(BackBuffer.Row(y).subspan(area.x, area.w), Ground);
    }
    return marks;
}

// Ink outside a text's rectangle would be cut off, or stay on the screen once the text is gone.
TEST(ShippedFonts, EveryGlyphShowsAndKeepsWithinItsRectangle) {
    const test::GameFolder folder;
    folder.UseShippedData();
    LoadFonts();
    ClipRect = {};

    constexpr Rect Sheet = {0, 0, 200, 120};
    for (int number = 0; number < static_cast<int>(Font::System); ++number) {
        const Font font = static_cast<Font>(number);
        const bool credo = font == Font::Credo || font == Font::CredoSecond;
        for (const char character : FromUtf8(GlyphOrder).substr(0, credo ? CredoGlyphCount : GlyphCount)) {
            if (character == '\xA0' || character == '\xFF') continue;  // A blank, and an end of text.
            for (const int style : std::initializer_list<int>{NoHalo, NarrowHalo, WideHalo, WithShadow}) {
                const std::string text(1, character);
                const TextLook look = {font, Align::Left, style, 15};
                std::fill_n(BackBuffer.pixels.begin(), Sheet.h * ScreenWidth, Ground);
                DrawFontText(text, 60, 50, look);
                const int marks = MarksWithin(Sheet);
                EXPECT_TRUE(marks > 0 && marks == MarksWithin(TextRect(text, 60, 50, look)))
                    << ToUtf8(text) << " in font " << number << ", style " << style;
            }
        }
    }
    FreeFonts();
}

constexpr int Pen = 50;

// The rows, relative to the pen, that a text's ink covers, or nothing.
std::optional<std::pair<int, int>> InkRows(std::string_view text, const TextLook& look) {
    std::fill_n(BackBuffer.pixels.begin(), 2 * Pen * ScreenWidth, Ground);
    DrawFontText(text, 60, Pen, look);
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < 2 * Pen; ++y) {
        if (MarksWithin({0, y, 200, 1}) == 0) continue;
        if (!rows) rows = {y - Pen, y - Pen};
        rows->second = y - Pen;
    }
    return rows;
}

// A box cuts its first line at the pen, so nothing of the popups' font may rise above it. The ink fonts'
// descenders reach a few pixels below the foot of the letters, the more so in the larger font.
TEST(ShippedFonts, InkKeepsBelowThePenAndHasDescenders) {
    const test::GameFolder folder;
    folder.UseShippedData();
    LoadFonts();
    ClipRect = {};

    for (const char character : FromUtf8(GlyphOrder).substr(0, GlyphCount)) {
        if (character == '\xA0' || character == '\xFF') continue;
        const auto rows = InkRows(std::string(1, character), {Font::Popup, Align::Left, WithShadow, 15});
        ASSERT_TRUE(rows);
        EXPECT_GE(rows->first, 0) << ToUtf8(std::string(1, character));
    }
    for (const auto& [font, depth] : {std::pair{Font::Popup, 3}, std::pair{Font::MediumDark, 4}}) {
        const int foot = InkRows("xnm", {font, Align::Left, NoHalo, 15}).value().second;
        for (const char* tail : {"g", "p", "q", "y"})
            EXPECT_GE(InkRows(tail, {font, Align::Left, NoHalo, 15}).value().second - foot, depth)
                << tail << " in font " << static_cast<int>(font);
    }
    FreeFonts();
}

// Whether a row, relative to the pen, holds ink of the text that `InkRows` measured last.
bool Inked(int row) { return MarksWithin({0, Pen + row, 200, 1}) > 0; }

// An accent that touches its capital reads as part of the letter, or as a letter cut at the top.
TEST(ShippedFonts, AccentsStandClearOfTheirCapitals) {
    const test::GameFolder folder;
    folder.UseShippedData();
    LoadFonts();
    ClipRect = {};

    const std::string accented = FromUtf8("ÀÁÂÃÄÅÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜ");
    constexpr std::string_view Bare = "AAAAAAEEEEIIIINOOOOOUUUU";
    for (int number = 0; number < static_cast<int>(Font::System); ++number) {
        const Font font = static_cast<Font>(number);
        const bool credo = font == Font::Credo || font == Font::CredoSecond;
        const TextLook look = {font, Align::Left, NoHalo, 15};
        for (std::size_t i = 0; i < accented.size(); ++i) {
            if (GlyphIndex(accented[i]) >= (credo ? CredoGlyphCount : GlyphCount)) continue;
            const int letterTop = InkRows(Bare.substr(i, 1), look).value().first;
            const int top = InkRows(std::string(1, accented[i]), look).value().first;
            bool clear = false;
            for (int row = top + 1; row <= letterTop; ++row) clear = clear || !Inked(row);
            EXPECT_TRUE(clear) << ToUtf8(std::string(1, accented[i])) << " in font " << number;
        }
    }
    FreeFonts();
}

}  // namespace
}  // namespace vanteris
