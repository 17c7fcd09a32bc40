#include <gtest/gtest.h>

#include "engine/video/video.h"
#include "screens/entries.h"
#include "support/ui.h"

namespace vanteris {
namespace {

using EffectsTest = test::UiTest;

TEST_F(EffectsTest, StepsThroughThePortraitsAndStopsAtTheLast) {
    folder.UseShippedData();
    InitVideoDecoder();
    std::vector<std::function<void()>> keys(20, [] { platform::PostKey(platform::KeyDown); });
    keys.emplace_back([] { platform::PostKey(platform::KeyLeft); });
    keys.emplace_back([] { platform::PostKey(platform::KeyEscape); });
    Script(keys);
    ExecuteTestEffets();

    const auto shown = std::make_unique<ScreenBuffer>(BackgroundBuffer);
    ASSERT_TRUE(ShowVideoStill("DIEUX\\Dieu15.mvq"));
    EXPECT_TRUE(*shown == BackgroundBuffer);
}

}  // namespace
}  // namespace vanteris
