/*
 * Checks how the settings globals, the ini file and the command line feed each other. Read writes
 * an ini file into a game folder and loads it; a test then looks at the globals, or calls
 * WriteSettings and reads the file back.
 */
#include "base/settings.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/paths.h"
#include "support/game_folder.h"

namespace vanteris {
namespace {

class Settings : public testing::Test {
protected:
    void Read(std::string_view content) {
        folder.Write("save\\orvane.ini", content);
        ReadSettings(folder.Path());
    }
    // The Debug=3 line of one test sets this global, which would otherwise carry over into the
    // next.
    void TearDown() override { cDebug = 0; }

    test::GameFolder folder;
};

TEST_F(Settings, ADamagedFileGivesTheDefaults) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the bytes after the embedded zero. Langue=2 is well formed, yet 1 is
    // expected below: the damage discards the whole file, not just its last line.
    Read("[Options]\nLangue=2\n\0\xFF\x01"sv);
    EXPECT_EQ(szDossierJeu, folder.Path());
    EXPECT_EQ(szRacineMedia, platform::ExecutableFolder() + "/data");
    EXPECT_TRUE(bPleinEcran);
    WriteSettings();
    EXPECT_EQ(folder.Read("SAVE\\Orvane.ini"),
              "[Options]\nLangue=1\nSon=1\nMusique=1\nVolumeMusique=8\nVolumeSon=8\nTransitions=1\n"
              "MusiqueContinue=1\nMultiJoueurs=1\nIntroduction=1\nTexteVoixOffCreation=0\n"
              "SonsVoixOffCreation=1\n[Agorium]\nAdresseIPServeur=\nNomDieu=\nNomPartieServeur=\n");
}

TEST_F(Settings, WritingKeepsTheUsersOwnLinesAndLongValues) {
    Read(
        "; mine\r\n[ options ]\r\n LANGUE = 2 "
        "\r\nSon=yes\r\nDebug=3\r\n\r\n[Chemins]\r\nAG=http://a.example.org\r\n");
    EXPECT_FALSE(bSon);
    EXPECT_EQ(ServicePage, "http://a.example.org/de");

    // 200 characters that start with a format directive: the value must be neither cut nor
    // interpreted on its way through the file.
    const std::string address = "%s" + std::string(198, 'x');
    szAdresseIPServeur = address;
    // Written as it stands, the line breaks would add a section and a key to the file; the name
    // ends at the first of them.
    szNomDieu = "Zed\n[Chemins]\nHD=elsewhere";
    // The file must still say 3 afterwards, so WriteSettings leaves the Debug line alone.
    cDebug = 0;
    WriteSettings();
    ReadSettings(folder.Path());
    EXPECT_EQ(szAdresseIPServeur, address);
    EXPECT_EQ(szNomDieu, "Zed");
    EXPECT_EQ(cDebug, 3);
    EXPECT_TRUE(folder.Read("SAVE\\Orvane.ini")
                    .starts_with("; mine\n[ options ]\nLangue=2\nSon=0\nDebug=3\nMusique=1"));
}

TEST_F(Settings, TheServicePageEndsInTheLanguageOnlyForTheThreeLanguages) {
    for (const auto& [language, page] :
         std::to_array<std::pair<std::string_view, std::string_view>>({{"0", "a.example.org/uk"},
                                                                       {"1", "a.example.org/fr"},
                                                                       {"7", "a.example.org/"},
                                                                       {"-1", "a.example.org/"}})) {
        Read(Format("[Chemins]\nAG=a.example.org/\n[Options]\nLangue=%s\n", language));
        EXPECT_EQ(ServicePage, page) << language;
    }
}

TEST_F(Settings, OnlyFourArgumentsStartOnline) {
    Read("[Agorium]\nNomPartieServeur=kept");
    // With two arguments the god's name is cut from 40 to 32 characters, and the game name from
    // the file stays.
    ParseCommandLine(std::vector<std::string>{"host", std::string(40, 'n')});
    EXPECT_FALSE(bModeEnLigne);
    EXPECT_EQ(szNomDieu, std::string(32, 'n'));
    EXPECT_EQ(szNomPartieServeur, "kept");

    ParseCommandLine(std::vector<std::string>{"host", "Héra", "secret", "game"});
    EXPECT_TRUE(bModeEnLigne);
    // The argument arrives as UTF-8 and is stored in the game's one-byte code, where é is E9.
    EXPECT_EQ(szNomDieu, "H\xE9ra");
    WriteSettings();
    EXPECT_EQ(folder.Read("SAVE\\Orvane.ini").find("secret"), std::string::npos);
}

}  // namespace
}  // namespace vanteris
