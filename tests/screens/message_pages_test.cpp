/*
 * Checks that a numbered message file can be counted and edited without touching its other bytes,
 * and that message text wraps into lines and stops at the end of two pages.
 */
#include "screens/world/message_pages.h"

#include <gtest/gtest.h>

#include "support/ui.h"
#include "ui/fonts.h"

namespace vanteris {
namespace {

using Lines = std::vector<std::string>;
using MessagePages = test::UiTest;
using namespace std::string_literals;

TEST_F(MessagePages, ADamagedFileLosesOnlyItsDamagedLines) {
    // The s suffix keeps the bytes behind the embedded zero; built from a plain literal, the
    // string would stop there.
    const std::string damage = "7,1,STATUS\r\n-1,1,SIGN\n01,1,WIDE\r\n\0\xFFnoise\r\n0\r\n0,3,\r\n\r\n"s;
    folder.Write("SAVE/AUTO/MSG1.TXT", "1,1,FIRST\r\n" + damage + "0,2,SECOND\n0,3,LAST");

    MessageFile file(1);
    // Indexed by status: SECOND and LAST have 0, FIRST has 1, and none of the damaged lines
    // counts.
    EXPECT_EQ(file.CountLines(), (std::array{2, 1, 0, 0, 0}));
    const std::vector<int> unread = file.WithStatus(MsgNonLu);
    ASSERT_EQ(unread.size(), 2u);
    file.WriteStatus(unread[0], MsgMisDeCote);
    EXPECT_EQ(file.Line(unread[0]), "2,2,SECOND");
    EXPECT_EQ(folder.Read("SAVE/AUTO/MSG1.TXT"), "1,1,FIRST\r\n" + damage + "2,2,SECOND\n0,3,LAST");
}

TEST_F(MessagePages, LongTitlesAndWordsStayWholeAndBlankLinesVanish) {
    const std::string wide(60, 'W');
    EXPECT_EQ(LayOutMessage("*" + wide + " title \n\n a " + wide + " b c\n\nd\n"),
              (Lines{wide + " title", "a", wide, "b c", "d"}));
    EXPECT_EQ(LayOutMessage(""), Lines{""});
}

TEST_F(MessagePages, APageCutsOnlyAWordWiderThanItsLines) {
    const std::string name = "Womowomowomowomowomowomowomowomo";
    EXPECT_TRUE(ShownLine(name).ends_with("..."));
    EXPECT_LE(TextWidth(ShownLine(name), Font::Popup), 220);
    EXPECT_EQ(ShownLine("Wom"), "Wom");
    EXPECT_EQ(ShownLine("at the end of the eon"), "at the end of the eon");
}

TEST_F(MessagePages, WhatDoesNotFitTheTwoPagesIsDropped) {
    std::string text;
    for (int line = 0; line < 40; ++line) text += std::to_string(line) + '\n';
    EXPECT_EQ(LayOutMessage(text).back(), "35");
}

}  // namespace
}  // namespace vanteris
