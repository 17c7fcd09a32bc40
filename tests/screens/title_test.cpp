#include "screens/common/title.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "support/ui.h"
#include "ui/fonts.h"

namespace vanteris {
namespace {

using Title = test::UiTest;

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
            const vanteris::Title title(screen, FromUtf8(heading), {320, 200}, font, depth);
            screen.RedrawAll();
            EXPECT_EQ(screen.MisplacedTexts(), std::vector<std::string>{})
                << heading << " in font " << static_cast<int>(font);
        }
    }
}

}  // namespace
}  // namespace vanteris
