/*
 * Checks how command lines are split into words and built again, which paths count as exchange
 * paths, and which addresses a configuration ends up with. The cases are independent, but the last
 * one reads its settings twice, before and after writing settings.ini, so its steps must keep
 * their order.
 */
#include "zelm/lines.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/game_folder.h"
#include "zelm/config.h"

namespace vanteris::zelm {
namespace {

TEST(Lines, ArgumentsSurviveAsOneWordEach) {
    EXPECT_EQ(ParseLine(R"(  __VT_SERVER "My game"  "" bare)"), (Words{"VT_SERVER", "My game", "", "bare"}));
    // Building a line changes what would break it: the inner double quotes become single ones and
    // the newline a space.
    const std::string line = MakeLine({"VT_CHAT", "6say \"hi\"\n", ""});
    EXPECT_EQ(AXExtractNWords(line), 3);
    EXPECT_EQ(AXExtract(line, 1), "\"6say 'hi' \"");
    // Words count from 0, so index 3 lies past the last of three.
    EXPECT_EQ(AXExtract(line, 3), "");
    EXPECT_EQ(AXExtractNWords("A \"unclosed b"), 2);
}

TEST(Lines, AnExchangePathStaysInItsFolder) {
    EXPECT_TRUE(IsExchangePath("ORVANE/My game/ACTIONS_3_T12.SAV"));
    for (const char* path :
         {"ORVANE/../x", "ORVANE/a/..", "ORVANE/a/../../x", "ORVANE/a/..\\..\\x", "ORVANE//x", "ORVANE/a/",
          "ORVANE/a", "/ORVANE/a/x", "SAVE/a/x", "ORVANE/C:/x", "ORVANE/a/x\n"})
        EXPECT_FALSE(IsExchangePath(path)) << path;
}

TEST(Config, OnlyThePlayersProgramReachesTheNetworkUnasked) {
    const test::GameFolder folder;
    const std::string ini = GamePath("settings.ini");
    const auto addresses = [&](bool open) {
        const Config config = ReadConfig(ini, "game", open);
        return config.listenAddress + " " + config.discoveryAddress;
    };
    EXPECT_EQ(addresses(false), "127.0.0.1 127.0.0.1");
    EXPECT_EQ(addresses(true), "0.0.0.0 255.255.255.255");
    // Addresses written in the file win over the defaults that the open flag chooses.
    folder.Write("settings.ini",
                 "[Reseau]\nPort=4000\nAdresseEcoute=127.0.0.2\nAdresseDecouverte=127.0.0.3\n");
    EXPECT_EQ(addresses(true), "127.0.0.2 127.0.0.3");
    EXPECT_EQ(ReadConfig(ini, "game", true).port, 4000);
}

}  // namespace
}  // namespace vanteris::zelm
