#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace vanteris
