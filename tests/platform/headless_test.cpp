/*
 * Checks the windowless platform through the calls a game makes for input, time, sound and boxes.
 * One shared machine takes scripted input and answers and records what comes out, so the fixture
 * resets it before and after each test.
 */
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sound_device.h"
#include "platform/window.h"

namespace vanteris::platform {
namespace {

class Headless : public testing::Test {
    void SetUp() override { headless::Reset(); }
    void TearDown() override { headless::Reset(); }
};

TEST_F(Headless, OnlyConsecutiveMovesMergeAndPositionsStayInThePicture) {
    headless::MoveMouse(1, 1);
    headless::Click(2, 3);
    // The move to (1, 1) is swallowed by the click's own move to (2, 3), packed as y << 16 | x.
    // The last one is clamped from (-5, 900) to (0, 479).
    headless::MoveMouse(-5, 900);

    EXPECT_EQ(GetMessage(), (Message{512, 0, 0x30002}));
    EXPECT_EQ(GetMessage(), (Message{513, 1, 0x30002}));
    EXPECT_EQ(GetMessage(), (Message{514, 0, 0x30002}));
    EXPECT_EQ(GetMessage(), (Message{512, 0, 479 << 16}));
    EXPECT_FALSE(MessageWaiting());
}

TEST_F(Headless, ABusyWaitEndsEvenAcrossTheWrapOfTheClock) {
    headless::Reset(0xFFFFFFF0);
    const std::uint32_t start = Ticks();
    while (Ticks() - start < 20) continue;
    // 0xFFFFFFF0 + 20 wraps to 4, and the unsigned difference is still 20. The clock has to
    // advance while it is polled, or the loop would not end.
    EXPECT_EQ(Ticks(), 4U);
}

TEST_F(Headless, SoundIsPlayedAtTheRateOfTheClockUntilClosed) {
    headless::Machine().captureSound = true;
    ASSERT_TRUE(OpenSoundDevice([](std::span<std::int16_t> block) { std::ranges::fill(block, 7); }));
    Sleep(500);
    CloseSoundDevice();
    // Half a second gives 44100 samples; this second half must add none.
    Sleep(500);
    EXPECT_EQ(headless::Machine().sound, std::vector<std::int16_t>(44100, 7));
}

TEST_F(Headless, ABoxShowsTheHiddenCursorOnlyWhileItIsUp) {
    auto& machine = headless::Machine();
    machine.answers = {BoxAnswer::Retry};
    machine.onBox = [&](const headless::Box&) { EXPECT_TRUE(machine.cursorVisible); };
    ShowCursor(false);

    // A box with a single button does not use up the scripted Retry. Once the answers run out, the
    // result is Cancel.
    EXPECT_EQ(ShowBox("a", "b", BoxKind::Warning), BoxAnswer::Ok);
    EXPECT_EQ(ShowBox("a", "b", BoxKind::RetryCancel), BoxAnswer::Retry);
    EXPECT_EQ(ShowBox("a", "b", BoxKind::RetryCancel), BoxAnswer::Cancel);
    EXPECT_FALSE(machine.cursorVisible);
}

TEST_F(Headless, BoxButtonsSpeakTheLanguageThatWasSet) {
    struct Case {
        int language;
        std::vector<std::string> question;
    };
    // Unknown languages fall back to English. The French literal is split because the "e" would
    // otherwise be read as part of the hex escape.
    const Case cases[] = {
        {0, {"Retry", "Cancel"}},
        {1,
         {"R\xE9"
          "essayer",
          "Annuler"}},
        {2, {"Wiederholen", "Abbrechen"}},
        {7, {"Retry", "Cancel"}},
        {-1, {"Retry", "Cancel"}},
    };
    const auto& boxes = headless::Machine().boxes;
    for (const Case& c : cases) {
        SetBoxLanguage(c.language);
        ShowBox("a", "b", BoxKind::RetryCancel);
        EXPECT_EQ(boxes.back().buttons, c.question) << c.language;
        ShowBox("a", "b", BoxKind::Information);
        EXPECT_EQ(boxes.back().buttons, std::vector<std::string>{"OK"}) << c.language;
    }
    SetBoxLanguage(0);
}

TEST_F(Headless, OnlyWebAddressesAreOpened) {
    EXPECT_FALSE(OpenWebPage("file:///bin/sh"));
    EXPECT_TRUE(OpenWebPage("https://example.org/"));
    EXPECT_EQ(headless::Machine().webPages.size(), 1U);
}

TEST(Picture, ChannelsReachFullBrightnessAndBit15IsIgnored) {
    EXPECT_EQ(ToRgb888(0x7FFF), 0xFFFFFFU);
    EXPECT_EQ(ToRgb888(0x8000), 0U);
    // Five bits widen to eight by repeating the top ones: 16 gives 128 + 4 = 0x84, and 31 gives
    // 255.
    EXPECT_EQ(ToRgb888(31 << 10 | 16 << 5 | 1), 0xFF8408U);
}

}  // namespace
}  // namespace vanteris::platform
