/*
 * Exercises the book of turn messages: lines are written from the shared VarMsg, read back into
 * it, purged, and searched for unread entries or for a voice. The fixture prepares VarMsg and a
 * world of two gods, and the checks then compare either the raw text or the fields after a read.
 * VarMsg is global, so each test depends on the reset in the fixture, and a read overwrites what
 * an earlier step left there.
 */
#include "rules/messages/message_files.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/text.h"
#include "state/reseau.h"
#include "support/mutate.h"
#include "support/world.h"

namespace vanteris {
namespace {

constexpr std::string_view Book = "SAVE\\AUTO\\MSG1.TXT";

// God 1 is the player, and god 2 a rival. Each has a city at node 2, population 1 of its own bubble.
class MessageFiles : public test::WorldTest {
protected:
    // The body runs after the members below are built, so both places exist when they are named.
    // The reset to turn 4 matches iCptTour, which the expected lines carry as their second field.
    MessageFiles() {
        Name(home, "1");
        Name(abroad, "2");
        partie.iCptTour = 4;
        VarMsg = {};
        fnRazVarMsg(4);
        UiTextHook = [](int number) { return std::string_view(number == 343 ? "Nursery" : ""); };
    }
    // The hook is global and would otherwise outlive the test.
    ~MessageFiles() override { UiTextHook = nullptr; }

    // A nursery has no bubble to name, hence the test on the pointer. Its name comes from
    // interface text 343 instead.
    static void Name(const Lieu& lieu, const std::string& suffix) {
        if (lieu.bulle) lieu.bulle->szNom = "B" + suffix;
        lieu.node->szNom = "N" + suffix;
        lieu.pop->szNom = "P" + suffix;
        lieu.ville->szNom = "V" + suffix;
    }
    // Emptying the book first makes the result exactly one line, whatever was written before.
    std::string WrittenLine() {
        folder.Write(Book, "");
        EcrireVarMsg(1, "IN000101", partie);
        return folder.Read(Book);
    }

    // The order of these members matters: the player is added first and becomes god 1, the rival
    // becomes god 2, and each place needs its god.
    Dieu& player = AddPlayer();
    Dieu& rival = AddGod();
    Lieu home = Settle(player);
    Lieu abroad = Settle(rival);
};

// An address is given as bubble, node, population, city, but the line stores population, city,
// node, bubble: {1, 2, 1, 7} is written as 1,7,2,1. The names that follow go from the bubble down
// to the city.
TEST_F(MessageFiles, ALineCarriesNumbersThenNamesAndReadsBack) {
    home.ville->iIdent = 7;
    abroad.pop->iIdent = 8;
    VarMsg.cRangDieu = 3;
    VarMsg.SetPlace({1, 2, 1, 7});
    VarMsg.iDureePouv = 9;
    VarMsg.iIdDieuA = 2;
    VarMsg.cRangDieuA = 5;
    VarMsg.SetPlaceA({2, 2, 8, 1});
    const std::string line = WrittenLine();
    EXPECT_EQ(line, "0,4,IN000101,1,3,1,7,2,1,9,2,5,8,1,2,2,Player,B1,N1,P1,V1,Rival,B2,N2,P2,V2\r\n");

    // Clearing VarMsg and renaming the place shows that the names come from the line and not from
    // the current world.
    fnRazVarMsg(0);
    Name(home, "new");
    ifnLireVarMsg(line);
    EXPECT_EQ(VarMsg.szIdMsg, "IN000101");
    EXPECT_EQ(VarMsg.Place(), (Adresse{1, 2, 1, 7}));
    EXPECT_EQ(VarMsg.PlaceA(), (Adresse{2, 2, 8, 1}));
    EXPECT_EQ(Format("%s %s %s %s %s %s %s", VarMsg.szNomDieu, VarMsg.szNomBulle, VarMsg.szNomNode,
                     VarMsg.szNomPop, VarMsg.szNomVille, VarMsg.szNomDieuA, VarMsg.szNomVilleA),
              "Player B1 N1 P1 V1 Rival V2");
}

TEST_F(MessageFiles, APlaceAlwaysTakesFourFields) {
    Name(SettleNursery(player), "0");
    const std::pair<Adresse, std::string_view> cases[] = {
        {{-1, 1, 1, 1}, "??,??,??,??"}, {{0, 1, 1, -1}, "Nursery,N0,P0,??"}, {{1, -1, 1, 1}, "B1,??,??,??"},
        {{1, 2, 9, 1}, "B1,N1,??,??"},  {{9, 2, 1, 1}, "??,??,??,??"},
    };
    VarMsg.SetPlaceA({0, 1, 1, 1});  // the second place has no nursery
    for (const auto& [place, names] : cases) {
        VarMsg.SetPlace(place);
        const std::string line = WrittenLine();
        EXPECT_EQ(line.substr(line.find("Player")), Format("Player,%s,??,??,??,??,??\r\n", names));
    }
}

// The comma, the carriage return and the line feed each become a space, so "a,b\r\nc" comes back
// as "a b  c". The empty bubble name must not shift the node name into another column.
TEST_F(MessageFiles, ATypedNameCannotBreakTheLine) {
    player.szNom = "a,b\r\nc";
    home.bulle->szNom = "";
    VarMsg.SetPlace({1, 2});
    ifnLireVarMsg(WrittenLine());
    EXPECT_EQ(VarMsg.szNomDieu, "a b  c");
    EXPECT_EQ(VarMsg.szNomNode, "N1");
}

// God 2 is not a player and god 9 does not exist. The purge must not create a book either.
TEST_F(MessageFiles, OnlyPlayersGetLines) {
    EcrireVarMsg(2, "IN000101", partie);
    EcrireVarMsg(9, "IN000101", partie);
    fnPurgeMsg(partie);
    for (int god : {1, 2, 9}) EXPECT_FALSE(FileExists(GamePath(MessageFileName(god))));
}

// The exchange folder is set to the game folder, so the test can read both places through the same
// helper. The player's line lands in the book and in the exchange file, the rival's in the
// exchange file alone.
TEST_F(MessageFiles, AHostWritesToTheExchangeFolderAndKeepsItsOwnLines) {
    bServeur = true;
    iIdDieuReseau = 1;
    szRepEchange = GamePath("");
    partie.szNomPartie = "game";
    player.szIdZELM = HostPlayerName;
    rival.iTypeDieu = DieuJoueur;
    rival.szIdZELM = "Joueur1";
    rival.szNom = "../..\\x";
    CreateFolder(GamePath("ORVANE\\game"));

    EcrireVarMsg(1, "IN000101", partie);
    EXPECT_TRUE(folder.Read(Book).starts_with("0,4,IN000101,1,"));
    EXPECT_EQ(folder.Read("ORVANE\\game\\MESSAGES_Player_T4.SAV"), folder.Read(Book));

    // The next turn changes the file name to T5, while the line still says turn 4. Slashes in the
    // god's name become underscores, so the name cannot lead to another folder.
    EcrireVarMsg(2, "IN000701", partie, TourMsg::Suivant);
    EXPECT_TRUE(folder.Read("ORVANE\\game\\MESSAGES_.._.._x_T5.SAV").starts_with("0,4,IN000701,2,"));
    EXPECT_FALSE(FileExists(GamePath(MessageFileName(2))));

    // Nobody plays a god without a network name, and nobody would take its file.
    rival.szIdZELM = "";
    // This call uses the current turn, so its file would be T4, which no earlier step has made for
    // the rival.
    EcrireVarMsg(2, "IN000701", partie);
    EXPECT_FALSE(FileExists(GamePath("ORVANE\\game\\MESSAGES_.._.._x_T4.SAV")));

    // With ".." as the game's name, the path would climb out of ORVANE into the game folder, which
    // is where the check looks.
    partie.szNomPartie = "..";
    EcrireVarMsg(1, "IN000101", partie);
    EXPECT_FALSE(FileExists(GamePath("MESSAGES_Player_T4.SAV")));
}

// Reading starts at the first digit and stops at the line break, so the names after it are
// ignored. City 9 does not exist, so szNomVille keeps its former value.
TEST_F(MessageFiles, ALineWithoutNamesTakesThemFromTheGame) {
    VarMsg.szNomVille = "kept";
    ifnLireVarMsg(" *1,2,IN000101,1,3,1,9,2,1,0,2,5,-1,-1,2,2\r\n,not,names");
    EXPECT_EQ(Format("%d %s %s %s %s %s", VarMsg.iStatut, VarMsg.szNomDieu, VarMsg.szNomPop,
                     VarMsg.szNomVille, VarMsg.szNomDieuA, VarMsg.szNomNodeA),
              "1 Player P1 kept Rival N2");
}

// Fields that the line does not reach keep their values. The identifier is cut to 11 characters,
// and the numbers after the line break do not count, so iIdPop stays 6.
TEST_F(MessageFiles, AShortLineLeavesTheRest) {
    VarMsg.iIdPop = 6;
    ifnLireVarMsg("no digit");
    EXPECT_EQ(VarMsg.iEon, 4);
    ifnLireVarMsg("3,8,AN_ID_THAT_IS_TOO_LONG\n,1,1,1");
    EXPECT_EQ(VarMsg.iEon, 8);
    EXPECT_EQ(VarMsg.szIdMsg, "AN_ID_THAT_");
    EXPECT_EQ(VarMsg.iIdPop, 6);
}

// At turn 4 the lines of turns 5 and 6 go, along with the blank one. Kept lines all end in a
// carriage return and line feed, including the last, which had no ending. The purge reads through
// VarMsg, which is left holding the last line.
TEST_F(MessageFiles, ThePurgeDropsLaterTurnsAndClosesATornLine) {
    folder.Write(Book, "1,0,A\r\n0,5,B\r\n\r\n4,4,C\n0,6,D\r\n0,3,to");
    fnPurgeMsg(partie);
    EXPECT_EQ(folder.Read(Book), "1,0,A\r\n4,4,C\r\n0,3,to\r\n");
    EXPECT_EQ(VarMsg.szIdMsg, "to");
}

// No book at all counts as nothing unread. Statuses 1 and 3 and a letter do not count either.
TEST_F(MessageFiles, UnreadMeansALeadingZero) {
    EXPECT_FALSE(ifnExisteMsg());
    folder.Write(Book, "1,0,A\r\n3,0,B\r\nx,0,C\r\n");
    EXPECT_FALSE(ifnExisteMsg());
    folder.Write(Book, "1,0,A\r\n0,1,B\r\n");
    EXPECT_TRUE(ifnExisteMsg());
}

// Two damaged copies sit between two sound ones, and the added line break keeps damage at their
// end from running into the last line. The size check makes sure that the first and last copies
// are not one and the same.
TEST_F(MessageFiles, DamageCostsOnlyTheDamagedLines) {
    VarMsg.SetPlace({1, 2, 1, 1});
    const std::string sound = WrittenLine();
    for (unsigned seed = 0; seed < 150; ++seed) {
        const Bytes damaged = test::Mutate(AsBytes(sound + sound), seed);
        folder.Write(Book, sound + std::string(AsText(damaged)) + "\r\n" + sound);
        fnPurgeMsg(partie);
        const std::string kept = folder.Read(Book);
        EXPECT_TRUE(kept.size() >= 2 * sound.size() && kept.starts_with(sound) && kept.ends_with(sound))
            << seed;
    }
}

// Comments, a lone bar, an entry without a voice and an identifier in small letters are passed
// over until the exact match with a value. The beginning of an identifier, such as IN0001, finds
// nothing.
TEST_F(MessageFiles, AVoiceIsFoundByItsExactId) {
    EXPECT_EQ(ifnCorrespondanceMsg("IN000101"), "");
    folder.WriteMedia("PARAMS\\correspondances.dat",
                      ";IN000101,comment\r\n|\r\n|IN000101\r\n|in000101,small\r\n|IN000101,rise\r\n");
    EXPECT_EQ(ifnCorrespondanceMsg("IN000101"), "rise");
    EXPECT_EQ(ifnCorrespondanceMsg("IN0001"), "");
}

}  // namespace
}  // namespace vanteris
