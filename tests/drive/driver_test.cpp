/*
 * Drives a toy game with scripts and checks the exit code and error output that Drive ends the
 * process with, which is why the tests are death tests. ToyGame reports its screens and widgets
 * through the same hooks as a real game, so a script can await, click and raise failures without
 * one.
 */
#include "drive/driver.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/pump.h"
#include "base/text.h"
#include "base/warnings.h"
#include "engine/display.h"
#include "platform/system.h"
#include "ui/observer.h"

namespace vanteris::drive {
namespace {

using testing::ExitedWithCode;

constexpr Rect Button{600, 400, 10, 10};

// Starts on screen 64. Its button leads through 53 to 4; F1 raises a box and F2 misses a file.
int ToyGame() {
    LiveWidgetsHook = [] { return std::vector{Button}; };
    ScreenEnteredHook(64);
    for (;; BlitDibToWindow()) {
        // An empty queue gives a default message, so the loop goes on to draw instead of blocking.
        const platform::Message message = TakeMessage().value_or(platform::Message{});
        if (message.IsCloseRequest()) return 0;
        if (message.number == platform::MsgCharacter) std::fprintf(stderr, "<%d>", message.first);
        if (message == platform::Message{platform::MsgKeyDown, platform::KeyF1}) ShowWarning("Oops");
        if (message == platform::Message{platform::MsgKeyDown, platform::KeyF2})
            ReportMissingData("file X.SPR");
        // Dividing by ten accepts 600 to 609 and 400 to 409, exactly the area of Button.
        if (message.number == platform::MsgLeftDown && message.X() / 10 == 60 && message.Y() / 10 == 40) {
            // Both screens are entered within one message, so a script that awaits 53 must be told
            // of it although the game is already on 4.
            ScreenEnteredHook(53);
            ScreenEnteredHook(4);
        }
    }
}

TEST(DriverDeathTest, GivesTheVerdictOfEachScript) {
    const struct {
        const char* script;
        int code;
        // A pattern for the error output: "^$" demands silence, an empty one accepts any text. The
        // cases also show that an allow line covers events before it, and that blank lines count
        // in the reported line number.
        const char* errorOutput;
    } cases[] = {
        {"# start\r\nawait screen 64\r\nclick 605 405\r\nawait screen 53\r\nawait screen 4", 0, "^$"},
        {"type é a\nkey enter", 0, "^<233><32><97><13>$"},
        {"close\nawait exit", 0, "^$"},
        {"key F1\nkey F2\nallow Oops\nallow X.SPR", 0, "^$"},
        {"monkey 30\nawait screen 4\nallow Oops\nallow X.SPR", 0, ""},
        {"click 5 5\n\nawait screen 4", 1, "line 3 .await screen 4.: not reached .* on screen 64"},
        {"key F1", 1, "line 1 .*box \"Vanteris\": Oops"},
        {"allow Oops\nkey F2", 1, "missing file X.SPR"},
        {"close\nclick 1 1", 1, "line 2 .*the game has ended"},
        {"shot /nowhere/a.png", 1, "cannot be written"},
    };
    for (const auto& c : cases)
        EXPECT_EXIT(Drive(ParseScript(c.script), 1, ToyGame), ExitedWithCode(c.code), c.errorOutput)
            << c.script;
}

TEST(DriverDeathTest, PassesOnTheSeedAndTheGamesFailure) {
    // The seed decides the calendar time, so the game returns 7; Drive reports that as its own
    // code 1.
    const auto game = [] { return static_cast<int>(platform::CalendarTime()); };
    EXPECT_EXIT(Drive({}, 7, game), ExitedWithCode(1), "ended with code 7");
}

TEST(DriverDeathTest, PlaysAGameThatPollsWithoutDrawing) {
    const auto game = [] {
        while (!EscapePressed) PumpOneMessage();
        return 0;
    };
    EXPECT_EXIT(Drive(ParseScript("key Escape\nawait exit"), 1, game), ExitedWithCode(0), "");
}

TEST(Script, IsRefusedBeforeTheGameStarts) {
    // Among these, 640 lies outside the accepted x range, and 日 has no place in the game's
    // one-byte code.
    for (const char* line : {"jump", "clicks 1 2", "click 1", "click 1 2 3", "click 640 0", "wait -1",
                             "wait 1s", "key Any", "type", "type 日", "await screen"})
        EXPECT_THROW(ParseScript(line), Failure) << line;
}

}  // namespace
}  // namespace vanteris::drive
