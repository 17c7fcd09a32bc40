/*
 * Runs the game against scripted peers. The constructor writes a settings file with the peers'
 * port, reads it, sets both network hooks and starts the connection; the destructor leaves the
 * network game. The helpers use the game's own combat writers, so tests send the bytes that it
 * would.
 */
#include "net/fixture.h"

#include "base/settings.h"
#include "base/text.h"
#include "net/bridge.h"
#include "net/messages.h"
#include "net/session.h"
#include "state/action_files.h"

namespace vanteris::test {

NetTest::NetTest() {
    folder.Write("SAVE\\Orvane.ini", Format("[Chemins]\nCD=%s\n[Options]\nLangue=0\n[Reseau]\nPort=%d\n",
                                            szRacineMedia, peers.config.port));
    ReadSettings(folder.Path());
    bSon = bMusique = bModeEnLigne = false;
    ServiceNetworkHook = ServiceNetwork;
    HandleNetworkMessageHook = ifnTraiteMsgReseau;
    peers.also = [this] { screen.PollEvents(); };
    EXPECT_TRUE(fnDemarreReseau());
}

NetTest::~NetTest() { LeaveNetworkGame(); }

std::string NetTest::Images(std::initializer_list<Action> actions) const {
    RecordList<Action> list;
    for (const Action& action : actions) list.Append(action);
    WriteCombatMoves(list, GamePath("TMP\\MOVES"));
    // A combat moves file has one byte in front of the images, which an orders file lacks.
    return folder.Read("TMP\\MOVES").substr(1);
}

std::string NetTest::Challenge(const Dieu& dieu) const {
    WriteCombatGod(dieu, GamePath("TMP\\GOD"));
    return folder.Read("TMP\\GOD");
}

}  // namespace vanteris::test
