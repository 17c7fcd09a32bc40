#include <gmock/gmock.h>

#include "screens/flow/terrains.h"
#include "support/ui.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

using TerrainMixer = test::UiTest;

TEST_F(TerrainMixer, EachStudWeighsTheTerrainBesideIt) {
    folder.UseShippedData();
    LoadUiText();
    AddPlayer();
    const auto click = [](int x, int y) { return [=] { platform::headless::Click(x, y); }; };
    // The topmost stud on the left and plus, then the lowest on the right and plus, and accept.
    Script({click(233, 140), click(530, 450), click(404, 340), click(530, 450), click(407, 450)});
    EXPECT_THAT(ChooseTerrainOther(),
                ::testing::Optional(::testing::ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 1)));
}

}  // namespace
}  // namespace vanteris
