/*
 * Exercises reading, replacing and listing files in a temporary game folder, with names that
 * differ in case or use backslashes. Each test writes its own files through the folder fixture,
 * calls the game's functions and then looks at what is on disk. Refusals matter as much as
 * successes: a failed call must leave the existing content as it was.
 */
#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "base/game_folders.h"
#include "base/names.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "support/game_folder.h"

namespace vanteris {
namespace {

using Lines = std::vector<std::string>;

class Files : public testing::Test {
protected:
    test::GameFolder folder;
};

TEST_F(Files, DataComesFromTheGameFolderFirstInAnyCase) {
    folder.WriteMedia("Params\\a.dat", "media");
    folder.WriteMedia("Params\\b.dat", "media");
    folder.Write("params\\A.dat", "game");
    EXPECT_EQ(FileReadDataLines("PARAMS\\A.DAT"), Lines{"game"});
    EXPECT_EQ(FileReadDataLines("PARAMS\\B.DAT"), Lines{"media"});
    EXPECT_EQ(FileGetDataLen("PARAMS\\B.DAT"), 5U);
    // The file holds 5 bytes, so a limit of 4 refuses it whole instead of returning a part.
    EXPECT_FALSE(FileReadData("PARAMS\\B.DAT", 4));
    EXPECT_FALSE(FileReadData("PARAMS\\C.DAT"));
    EXPECT_FALSE(FileReadData("PARAMS"));
}

TEST_F(Files, ATooLongPathIsRefusedNotCut) {
    // Filled up to exactly MaxPathLength, counting the folder in front, so that one more letter is
    // too many.
    const std::string longest = GamePath(std::string(platform::MaxPathLength - GamePath("").size(), 'a'));
    EXPECT_TRUE(FileReplace(longest, AsBytes("x")));
    EXPECT_FALSE(FileOpen(longest + "b"));
}

TEST_F(Files, LinesSkipBlankOnesAndComeInPiecesWhenLong) {
    folder.Write("a.txt", "\r\n\r\nABC\r\n\nABCDEFGH\nD");
    // A limit of 5 gives pieces of 4 characters, so ABCDEFGH arrives as two lines.
    EXPECT_EQ(FileReadDataLines("a.txt", 5), (Lines{"ABC", "ABCD", "EFGH", "D"}));
    folder.Write("NOMS2.TXT", ";comment\nAda\n\nBartholomew\n");
    // Names are cut instead: nine letters of Bartholomew stay and the rest is dropped.
    EXPECT_EQ(ifnChargeNoms("NOMS", 2), (Lines{"Ada", "Bartholom"}));
}

TEST_F(Files, ReadingLeavesThePlayersInputWaiting) {
    const std::string text = std::string(200'000, '\n') + "last";
    folder.Write("long.txt", text);
    const platform::Message press = platform::MouseMessage(platform::MsgLeftDown, 3, 4);
    platform::PostMessage(press);
    EXPECT_EQ(AsText(FileReadData("long.txt").value()), text);
    folder.Write("short.txt", "one\ntwo");
    EXPECT_EQ(FileReadDataLines("short.txt"), (Lines{"one", "two"}));
    // The press was posted before both reads, so a reader that took messages from the queue would
    // have lost it.
    EXPECT_EQ(platform::GetMessage(), press);
}

TEST_F(Files, AFullDiskLeavesTheOldContent) {
    folder.Write("a.sav", "old");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{16, limit.rlim_max};
    // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = FileReplace(GamePath("A.SAV"), Bytes(100));
    // Lifted before the checks, so that nothing they write is held to 16 bytes.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(folder.Read("a.sav"), "old");
    EXPECT_FALSE(FileExists(GamePath("a.sav.new")));
}

TEST_F(Files, FolderOperationsReportTheirTrueOutcome) {
    folder.Write("SAVE\\AUTO\\A", "1");
    folder.Write("SAVE\\AUTO\\B", "2");
    // A copy needs an existing target and does not create one.
    EXPECT_FALSE(CopyGameFolder("AUTO", "Slot"));
    EXPECT_TRUE(NewGameFolder("Slot"));
    EXPECT_FALSE(NewGameFolder("SLOT"));
    EXPECT_FALSE(CopyGameFolder("Missing", "Slot"));
    EXPECT_TRUE(CopyGameFolder("AUTO", "Slot"));
    EXPECT_EQ(folder.Read("SAVE\\Slot\\A") + folder.Read("SAVE\\Slot\\B"), "12");

    EXPECT_TRUE(ClearAutoGameFolder());
    EXPECT_FALSE(FileExists(GamePath("SAVE\\AUTO\\A")));
    // Clearing what is already empty, or not there at all, counts as success.
    EXPECT_TRUE(ClearAutoGameFolder());
    EXPECT_TRUE(ClearGameFolder("Missing"));
    EXPECT_TRUE(DeleteGameFolder("slot"));
    EXPECT_EQ(ListGameFolders(), Lines{"AUTO"});
}

TEST_F(Files, HostileFolderNamesTouchNothing) {
    folder.Write("keep", "1");
    folder.Write("SAVE\\keep", "2");
    folder.Write("TMP\\keep", "3");
    for (const char* name : {"", ".", "..", "..\\TMP", "../TMP"}) {
        // When all three refuse, as they should, the || goes on to the next, so each name is tried
        // on every operation.
        EXPECT_FALSE(DeleteGameFolder(name) || CopyGameFolder("AUTO", name) || NewGameFolder(name)) << name;
    }
    EXPECT_EQ(folder.Read("keep") + folder.Read("SAVE\\keep") + folder.Read("TMP\\keep"), "123");

    // Made by hand, and read as a way out of SAVE.
    std::filesystem::create_directories(std::filesystem::path(folder.Path()) / "SAVE" / "..\\TMP");
    // On POSIX systems a backslash is an ordinary character, so this is one folder inside SAVE
    // whose name looks like a path.
    EXPECT_EQ(ListGameFolders(), Lines{"AUTO"});
}

}  // namespace
}  // namespace vanteris
