/*
 * Runs the program through WinMain on the headless platform and checks what it leaves behind. A
 * test sets up the pretended machine, starts the program with settings written to a temporary
 * folder, then reads the message boxes, the window state, the globals and the settings file.
 */
#include "app/win_main.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/files.h"
#include "base/settings.h"
#include "engine/sound/sound.h"
#include "platform/headless/headless.h"
#include "support/game_folder.h"

namespace vanteris {
namespace {

namespace headless = platform::headless;

class Program : public testing::Test {
protected:
    // The machine's state is shared by all tests, so boxes and answers of an earlier one must go
    // first.
    Program() { headless::Reset(); }

    // The media root is empty.
    int Start(std::string_view options = "", const std::vector<std::string>& arguments = {}) {
        // The file is written anew at each start, so a second start in one test does not inherit
        // settings saved by the first. Options are whole lines, each with its line break.
        folder.Write("SAVE\\Orvane.ini",
                     "[Chemins]\nCD=" + szRacineMedia + "\n[Options]\n" + std::string(options));
        return WinMain(folder.Path(), arguments);
    }

    test::GameFolder folder;
    headless::MachineState& machine = headless::Machine();
};

TEST_F(Program, WithoutDataItSaysSoShutsDownAndFails) {
    EXPECT_NE(Start(), 0);
    ASSERT_EQ(machine.boxes.size(), 1U);
    EXPECT_EQ(machine.boxes[0].caption, "Vanteris 1.0.10.967");
    EXPECT_EQ(machine.boxes[0].text, platform::DescribeError(platform::ErrorBadEnvironment));
    EXPECT_FALSE(machine.windowOpen);
    EXPECT_TRUE(machine.cursorVisible);
}

TEST_F(Program, WithTextsButNoDataItAsksUntilCancelled) {
    // The byte that closes the message is expected in the box as a line break.
    folder.Write("LOCAL\\L1\\MSG.TXT", "|ER000801|Introuvable\xA7");
    // Retry makes the program look again and ask again, and Cancel ends it, hence two boxes.
    machine.answers = {platform::BoxAnswer::Retry, platform::BoxAnswer::Cancel};
    EXPECT_NE(Start("Langue=1\n"), 0);
    ASSERT_EQ(machine.boxes.size(), 2U);
    EXPECT_EQ(machine.boxes[1].kind, platform::BoxKind::RetryCancel);
    EXPECT_EQ(machine.boxes[1].text, "Introuvable\n");
    // The literal is split because the e after \xE9 is itself a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_EQ(machine.boxes[1].buttons, (std::vector<std::string>{"R\xE9"
                                                                  "essayer",
                                                                  "Annuler"}));
}

TEST_F(Program, WithoutADisplayItSaysSoAndFails) {
    machine.hasDisplay = false;
    EXPECT_NE(Start(), 0);
    ASSERT_EQ(machine.boxes.size(), 1U);
    EXPECT_EQ(machine.boxes[0].caption, "Error DirectDraw InitScreen");
}

TEST_F(Program, ATraceLevelForcesAWindowWithoutChangingTheSetting) {
    // The first start shows that the setting alone gives full screen, so the window of the second
    // is due to the trace level.
    Start("PleinEcran=1\n");
    EXPECT_TRUE(machine.fullScreen);
    Start("PleinEcran=1\nDebug=1\n");
    EXPECT_FALSE(machine.fullScreen);
    // The forced window must not be written back as the player's choice.
    EXPECT_NE(folder.Read("SAVE\\Orvane.ini").find("PleinEcran=1"), std::string::npos);
}

TEST_F(Program, NetworkPlayIsAlwaysOnAndTheCommandLineIsNotStoredAtStart) {
    Start("MultiJoueurs=0\n", {"127.0.0.1", "Zeus", "secret", "Olympus"});
    EXPECT_TRUE(bModeEnLigne);
    const std::string settings = folder.Read("SAVE\\Orvane.ini");
    // The file said 0, so the 1 shows that the settings were saved during the start. Without that,
    // the missing name below would prove nothing.
    EXPECT_NE(settings.find("MultiJoueurs=1"), std::string::npos);
    EXPECT_EQ(settings.find("Zeus"), std::string::npos);
}

TEST_F(Program, CreatesItsFoldersAndGoesOnWithoutASoundDevice) {
    machine.hasSoundDevice = false;
    const std::string home = folder.Path() + "/new";
    // The settings must exist beforehand to name the media root. This also creates SAVE, but
    // neither SAVE/AUTO nor TMP.
    folder.Write("new\\SAVE\\Orvane.ini", "[Chemins]\nCD=" + szRacineMedia);
    WinMain(home, {});
    EXPECT_TRUE(FileExists(home + "/SAVE/AUTO"));
    EXPECT_TRUE(FileExists(home + "/TMP"));
    EXPECT_FALSE(SoundAvailable);
    // Stops here if there is no box, since back() of an empty vector is undefined.
    ASSERT_FALSE(machine.boxes.empty());
    // The caption is that of the missing-data box in the first test: the start got past the sound.
    EXPECT_EQ(machine.boxes.back().caption, "Vanteris 1.0.10.967");
}

}  // namespace
}  // namespace vanteris
