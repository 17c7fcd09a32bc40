/*
 * Plays the part of the host against a real client and checks what the client sends back and what
 * becomes of its game. The fixture builds a world, keeps a copy as the host's, logs in and walks
 * the client through the start of the game and of turn 1. Tests then put files in the host's
 * folder and send the line that announces them, or chat, and read the replies in order. The
 * network phase, the current and next screens and the selected god are globals, which the two
 * sides share within one process.
 */
#include "net/client.h"

#include "base/settings.h"
#include "base/text.h"
#include "net/bridge.h"
#include "net/chat.h"
#include "net/duel.h"
#include "net/fixture.h"
#include "net/messages.h"
#include "net/session.h"
#include "rules/deeds.h"
#include "state/action_files.h"
#include "state/saved_game.h"
#include "state/tumul.h"

namespace vanteris {
namespace {

using platform::headless::Click;

// The game has joined as Hera, god 2, and is in turn 1 with the host's Zeus, god 1, and a robot, god 3.
class Client : public test::NetTest {
protected:
    Client() {
        AddPower(PouvFluxDivin);
        AddGod(DieuJoueur, "Zeus").szIdZELM = HostPlayerName;
        AddGod(DieuJoueur, "Hera").szIdZELM = "Joueur1";
        AddGod();
        fnCreeDieuTumul(partie);
        partie.szNomPartie = "Alpha";
        partie.iCptTour = 1;
        // Comes back in the world that the host sends, where it decides the next screen of a
        // player who rejoins.
        partie.pLDieux.Find(2)->cInter = InterBulleSphere;
        // The copy is taken before a test changes partie, so what the player does locally is
        // absent from the host's world.
        world = partie;

        host.Send(R"(__VT_SERVER "Alpha" "Zeus")");
        LogIn();
        // The second line, 7, arrives in iNumBulleReseau. The files must exist before the message
        // that names them.
        host.Write("ORVANE/Alpha/DEBUT_2.TXT", "2\n7\nJoueur1\n");
        host.Write("ORVANE/Alpha/PARAMS.SAV", EncodeGame(world, SaveForm::Full));
        host.Send(R"(__VT_DEBUT_PARTIE "Joueur1" "ORVANE/Alpha/DEBUT_2.TXT" "ORVANE/Alpha/PARAMS.SAV")");
        EXPECT_EQ(host.Next(), R"(VT_DEBUT_PARTIE_RECU "Joueur1")");
        EXPECT_EQ(iPhaseReseau, PhaseParametresCharges);
        Hear(R"(__VT_DEBUT_TOUR "Joueur1")", VtDebutTour);
        iSelDieu = 2;
        // Taken last, because starting the game loads a world from PARAMS.SAV and the pointer has
        // to refer to the god in that one.
        pMemDieu = partie.pLDieux.Find(2);
    }

    void LogIn() {
        szAdresseIPServeur = "127.0.0.1";
        szNomPartieServeur = "Alpha";
        szNomDieu = "Hera";
        szMotDePasse = "secret";
        fnEnvoiInternet();
        EXPECT_EQ(host.Next(), R"(VT_CLIENT_PRET "Joueur1" "Hera")");
    }

    void Hear(std::string_view line, NumMsgReseau number) {
        host.Send(line);
        EXPECT_FALSE(host.machine->Deliver());  // which passes chat on
        // Sending does not mean that the client has acted yet; the peers run until its last
        // message is the one expected.
        EXPECT_TRUE(peers.RunUntil([&] { return iMsgReseau == number; })) << line;
    }
    void HearChat(std::string_view text) {
        // The first character of the text is the kind of chat message, and the rest is its
        // content: 6Hello is a line of talk that says Hello.
        Hear(Format(R"(__VT_SENDCHAT "Serveur" "Joueur1" "%s")", text), VtChat);
    }

    void SendWorld(std::string_view message, ByteView game) {
        host.Write("ORVANE/Alpha/R.SAV", game);
        // The bare line feed is deliberate: the client has to store both lines with a carriage
        // return as well.
        host.Write("ORVANE/Alpha/M.SAV", "one\ntwo\r\n");
        host.Send(Format(R"(__%s "Joueur1" "ORVANE/Alpha/R.SAV" "ORVANE/Alpha/M.SAV")", message));
    }

    // What the host finds in the orders that it is sent next.
    RecordList<Action> SentOrders() {
        const zelm::Words line = zelm::ParseLine(host.Next());
        // The file is named after god 2 and turn 1.
        EXPECT_EQ(line, (zelm::Words{"VT_ORDRES_OK", "Joueur1", "ORVANE/Alpha/ACTIONS_2_T1.SAV"}));
        RecordList<Action> orders;
        // The loader of combat files reads the orders once a 0 has been put in front of them. A
        // file that is absent counts as empty, so a test sees no orders.
        fnChargeFichierCombat(orders, AsBytes("0" + host.Read(line.back()).value_or("")));
        return orders;
    }

    void Answer(int y) {
        // The click is prepared in advance and waits for the question, so this has to come before
        // the message that raises it.
        Script({[=] { Click(319, y); }});
    }
    static constexpr int FirstAnswer = 280;
    static constexpr int SecondAnswer = 300;

    // Member initialisers run before the constructor's body, so the host is there when the body
    // logs in.
    test::Peer& host = peers.Add();
    Partie world;
};

TEST_F(Client, ResultsReplaceTheWorldWhereverThePlayerIs) {
    EXPECT_EQ(iNumBulleReseau, 7);
    PayToll(*pMemDieu, 5);
    // The first toll goes out with these orders. The second, paid below, is still waiting when the
    // results arrive and is dropped with them.
    ifnEnvoiOrdres(partie);
    EXPECT_EQ(SentOrders().Count(), 1);
    PayToll(*pMemDieu, 5);
    ifnCreeBulle(partie, 2, 0, 30);
    folder.Write("SAVE\\AUTO\\MSG2.TXT", "old\r\n");

    world.iCptTour = 2;
    world.pLDieux.Remove(1);
    // The results are encoded with the host's screen in cInter, and the player's own is set again
    // before the message goes out.
    cInter = InterFinTourServeur;
    const Bytes results = EncodeGame(world, SaveForm::Results);
    cInter = InterVille;
    SendWorld("VT_RESULTATS_OK", results);
    EXPECT_EQ(host.Next(), R"(VT_RESULTATS_RECUS "Joueur1")");
    EXPECT_FALSE(partie.pLBulles.Find(30) || partie.pLDieux.Find(1));
    // The host's copy has neither toll, so the full 1000 returns. Reading it through pMemDieu also
    // shows that the pointer follows the god into the new world.
    EXPECT_EQ(pMemDieu->iFluxDivin, 1000);
    EXPECT_EQ(folder.Read("SAVE\\AUTO\\MSG2.TXT"), "old\r\none\r\ntwo\r\n");
    EXPECT_EQ(folder.Read(OrdersFile), "");
    // The current screen is left as it is; the change is only requested, through cInterSuivant and
    // bSortieEcran.
    EXPECT_EQ(cInter, InterVille);
    EXPECT_EQ(cInterSuivant, InterFinTourClient);
    EXPECT_TRUE(bSortieEcran && bResultatsRecus);
}

TEST_F(Client, HangsUpOnDamagedResultsAndCanComeBackFromNothing) {
    // Playing online makes InterConnexion the next screen after giving up, where it would
    // otherwise be InterMenuPrincipal.
    bModeEnLigne = true;
    Answer(FirstAnswer);
    // Only the first 500 bytes are sent, so the game cannot be read to its end.
    SendWorld("VT_RESULTATS_OK", ByteView(EncodeGame(world, SaveForm::Results)).first(500));
    EXPECT_EQ(host.Next(), R"(VT_ABANDON_DIEU "Joueur1" "Hera")");
    EXPECT_EQ(cInterSuivant, InterConnexion);
    EXPECT_EQ(iPhaseReseau, PhaseAucune);

    // Freeing the game and starting the network afresh imitates a player who comes back with no
    // world. VT_PARTIE_DATA then has to restore it all, including who the player is.
    fnLiberePartie(partie);
    fnDemarreReseau();
    LogIn();
    HearChat("0");
    EXPECT_EQ(host.Next(), R"(VT_CHAT "Joueur1" "Serveur" "1")") << "it has no world to fight in yet";
    iSelDieu = 2;
    const Bytes game = EncodeGame(world, SaveForm::Full);
    iSelDieu = -1;
    SendWorld("VT_PARTIE_DATA", game);
    EXPECT_EQ(host.Next(), R"(VT_RESULTATS_RECUS "Joueur1")");
    EXPECT_EQ(Format("%d %s %s", iIdDieuReseau, szIdZELMJoueur, pMemDieu->szNom), "2 Joueur1 Hera");
    EXPECT_EQ(iPhaseReseau, PhaseNouveauTour);
    EXPECT_EQ(cInterSuivant, InterBulleSphere);
    EXPECT_TRUE(bPartieReseau && !bInterDirect);
}

TEST_F(Client, ALostHostOffersTheMenuOrTheWayOut) {
    Answer(SecondAnswer);
    // Destroying the host's machine breaks the connection, which reaches the client as VtClosed.
    host.machine.reset();
    ASSERT_TRUE(peers.RunUntil([] { return iMsgReseau == VtClosed; }));
    EXPECT_TRUE(bQuitter && bSortieEcran);
    EXPECT_EQ(iPhaseReseau, PhaseConnexionFermee);
    EXPECT_FALSE(bPartieReseau || bReseauDemarre);
}

TEST_F(Client, BeginsOnlyOnceAndNotWithoutTheParameters) {
    host.Write("ORVANE/Alpha/PARAMS.SAV", "damaged");
    const char* begin = R"(__VT_DEBUT_PARTIE "Joueur1" "ORVANE/Alpha/DEBUT_2.TXT" "ORVANE/Alpha/PARAMS.SAV")";
    Hear(begin, VtDebutPartie);
    // A second start is ignored while a network game runs, so the damaged file is not loaded and
    // the three gods added by the fixture and the one from fnCreeDieuTumul remain.
    EXPECT_EQ(partie.pLDieux.Count(), 4);

    // With the flag cleared the same line counts as a start again, and now the damaged parameters
    // make it fail.
    bPartieReseau = false;
    Hear(begin, VtDebutPartie);
    EXPECT_EQ(iPhaseReseau, PhaseEchec);
    Answer(FirstAnswer);
    host.Send(R"(__VT_DEBUT_TOUR "Joueur1")");
    EXPECT_EQ(host.Next(), R"(VT_ABANDON_DIEU "Joueur1" "Hera")");
    EXPECT_EQ(cInterSuivant, InterMenuPrincipal);
}

TEST_F(Client, IsAskedBeforeTalking) {
    Answer(FirstAnswer);
    HearChat("2");
    EXPECT_EQ(cInterSuivant, InterRencontre);
    EXPECT_EQ(iIdDieuCible, 1);
    // Being spoken to is enough to make the host's god known to the player.
    EXPECT_TRUE(pMemDieu->pLIdDieuxConnus.Contains(1));
    EXPECT_EQ(host.Next(), R"(VT_CHAT "Joueur1" "Serveur" "8")");
    EXPECT_EQ(host.Next(), R"(VT_CHAT "Joueur1" "Serveur" "3")");

    HearChat("6Hello");
    EXPECT_EQ(szTexteChatRecu, "Zeus : Hello");
    // God 3 is the robot, with no player on the network to receive anything.
    EXPECT_FALSE(fnEnvoiChat(3, ChatDemande));
    fnEnvoiChat(1, ChatLigne, "\"Hail\"");
    // Double quotes delimit the words of a network line, so those inside the text go out as single
    // ones.
    EXPECT_EQ(host.Next(), R"(VT_CHAT "Joueur1" "Serveur" "6'Hail'")");
}

TEST_F(Client, ReportsTheDefeatsThatTheHostCannotSee) {
    EndCombat(partie, 3, ResultatCombat::RedditionB);
    EndCombat(partie, 1, ResultatCombat::DefaiteB);
    // Nothing has been sent after the first two results; the player's own defeat is what sends the
    // orders.
    EXPECT_TRUE(host.IsQuiet());
    EndCombat(partie, 3, ResultatCombat::DefaiteA);
    std::string orders;
    for (const Action& order : SentOrders())
        orders += Format("%d:%d>%d ", order.cClasse, order.iIdDieu, order.iIdDieuCible);
    // An entry reads as class, acting god and target. Both concern god 2 and the robot, and the
    // fight against god 1, the host's own, adds none.
    EXPECT_EQ(orders, "22:3>2 11:2>3 ");
}

TEST_F(Client, ABusyOpponentEndsTheWait) {
    fnEcritEnvoiCombat(partie, *pMemDieu, 1);
    EXPECT_EQ(host.Next(), R"(VT_CHAT "Joueur1" "Serveur" "0")");
    // The file name gives the attacker, god 2, and the opponent, god 1. The chat message 0 goes
    // out before it.
    EXPECT_EQ(host.Next(), R"(VT_COMBAT_DIVIN "Joueur1" "ORVANE/Alpha/COMBAT_D2_A1.SAV")");
    EXPECT_EQ(host.Read("ORVANE/Alpha/COMBAT_D2_A1.SAV"), Challenge(*pMemDieu));
    RecordList<Action> moves;
    EXPECT_EQ(ifnChargeResultatCombat(partie, moves), AttenteCombat::EnCours);
    // The 1 is the answer that a client gives when it cannot fight, and it turns the wait into a
    // withdrawal.
    HearChat("1");
    EXPECT_EQ(ifnChargeResultatCombat(partie, moves), AttenteCombat::Abandon);
}

TEST(MessageStack, HoldsTenAndGivesTheNewestFirst) {
    for (int number = 1; number <= 11; ++number)
        fnEmpileMsgReseau({Format("%d", number), std::string(2000, 'x')});
    // The stack is full after ten, so the eleventh message is the one lost and 10 is on top. Its
    // long text has been cut to 1023 characters.
    const MsgReseau newest = PopNetworkMessage();
    EXPECT_EQ(newest[0], "10");
    EXPECT_EQ(newest[1].size(), 1023u);
    ClearNetworkMessages();
    // Names match in either case, and a name not in the table gives -1.
    EXPECT_EQ(MessageNumber("vt_chat"), 32);
    EXPECT_EQ(MessageNumber("VT_RECHARGER_DATA"), -1);
}

}  // namespace
}  // namespace vanteris
