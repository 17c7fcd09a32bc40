#include "screens/common/title.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/text.h"
#include "engine/display.h"
#include "screens/common/look.h"
#include "support/ui.h"
#include "ui/fonts.h"

namespace vanteris {
namespace {

using Title = test::UiTest;

// The lowest drawn pixel, in a column or anywhere.
Point LowestDrawn(std::optional<int> column = {}) {
    for (int y = ScreenHeight - 1; y >= 0; --y) {
        for (int x = column.value_or(0); x <= column.value_or(ScreenWidth - 1); ++x) {
            if (BackBuffer.At(x, y) != 0) return {x, y};
        }
    }
    return {-1, -1};
}

// The check of the texts finds letters cut off by their plate's rim or edge: each plate of the shipped art
// holds every descender of the three languages, however wide the heading.
TEST_F(Title, EveryPlateHoldsItsHeadingsDescenders) {
    UseShippedFonts();
    struct Case {
        Font font;
        PlateDepth depth;
    };
    for (const auto [font, depth] :
         {Case{Font::Medium, PlateDepth::Shallow}, Case{Font::Large, PlateDepth::Shallow},
          Case{Font::Large, PlateDepth::Deep}}) {
        for (const char* heading : {"gjpqyç", "Ngjpqyç gjpqyç gjpqyç"}) {
            screen.RemoveAllWidgets();
            screen.AddText(FromUtf8(heading), {320, 200}, CentredText(font, HalfGlow));
            screen.RedrawAll();
            const Point tail = LowestDrawn();
            screen.RemoveAllWidgets();
            const vanteris::Title title(screen, FromUtf8(heading), {320, 200}, font, depth);
            screen.RedrawAll();
            EXPECT_EQ(screen.MisplacedTexts(), std::vector<std::string>{})
                << heading << " in font " << static_cast<int>(font);
            // The tails end on the face, with the plate's lower edge under them.
            EXPECT_GT(LowestDrawn(tail.x).y, tail.y) << heading << " in font " << static_cast<int>(font);
        }
    }
}

}  // namespace
}  // namespace vanteris
