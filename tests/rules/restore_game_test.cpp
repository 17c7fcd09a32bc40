/*
 * Saves a game, disturbs the state and checks that restoring brings back the view and the message
 * files.
 */
#include "rules/restore_game.h"

#include "base/files.h"
#include "base/game_folders.h"
#include "state/saved_game.h"
#include "support/world.h"

namespace vanteris {
namespace {

using RestoreGame = test::WorldTest;

TEST_F(RestoreGame, ThePlayerReturnsToTheSavedViewAndPaysForItOnce) {
    AddPower(PouvObservation, 30);
    AddPlayer();
    // Kept as a number, since the game that holds the bubble is released before the comparison.
    const int foreignBubble = iSelBulle = Home(AddGod()).iIdent;
    cInter = InterBulleSphere;
    folder.Write("SAVE\\AUTO\\MSG1.TXT", "news");
    ASSERT_TRUE(fnSauvegardePartie("Mine", true));

    fnLiberePartie(partie);
    ClearAutoGameFolder();
    folder.Write("SAVE\\AUTO\\MSG2.TXT", "of another game");
    EXPECT_FALSE(ifnRestaurePartie("Missing", true));
    EXPECT_FALSE(ifnRestaurePartie("..\\SAVE\\Mine", false));
    ASSERT_TRUE(ifnRestaurePartie("Mine", true));

    EXPECT_EQ(cInter, InterBulleSphere);
    EXPECT_EQ(pMemBulle->iIdent, foreignBubble);
    // The view costs 30 and is paid once: 1000 - 30 = 970, where a second payment would leave 940.
    EXPECT_EQ(pMemDieu->iFluxDivin, 970);
    EXPECT_EQ(folder.Read("SAVE\\AUTO\\MSG1.TXT"), "news");
    EXPECT_FALSE(FileExists(GamePath("SAVE\\AUTO\\MSG2.TXT")));
}

}  // namespace
}  // namespace vanteris
