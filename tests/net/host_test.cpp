/*
 * Plays the host of a network game against scripted clients and checks its replies, its phase and
 * the game state. A turn runs through the helpers in order: Seat admits clients, Start opens play,
 * Order delivers a client's orders, and FinishTurn ends the host's own turn, resolves it and waits
 * for the next. Replies are read in sequence, so a helper has to take the ones it causes, or the
 * next expectation reads the wrong one. The tests share partie and globals such as iPhaseReseau
 * with the code they drive, and set some by hand in place of a screen.
 */
#include "net/host.h"

#include "base/files.h"
#include "base/text.h"
#include "net/chat.h"
#include "net/duel.h"
#include "net/exchange.h"
#include "net/fixture.h"
#include "net/messages.h"
#include "net/seats.h"
#include "net/session.h"
#include "rules/messages/message_files.h"
#include "rules/powers/parameters.h"
#include "rules/turn/fin_tour.h"
#include "state/saved_game.h"
#include "support/mutate.h"
#include "support/small_tables.h"

namespace vanteris {
namespace {

using test::Peer;
using Names = std::vector<std::string>;

// The host plays Zeus, god 1. Clients get the numbers from 2, and the seats from "Joueur1".
class Host : public test::NetTest {
protected:
    Host() {
        fnInitPartie(partie);
        partie.szNomPartie = "Alpha";
        bServeur = true;
        fnEnvoiServeur("Alpha", "Zeus");
        ifnInscritJoueur(partie, HostPlayerName, "Zeus");
        test::UseSmallTables(partie);
    }

    // Completes the whole handshake. The acknowledgement is handled only while the peers run, so
    // the wait for exactly one god of that name keeps the next step from overtaking it.
    Peer& Seat(std::string_view god) {
        Peer& client = peers.Join(god);
        EXPECT_TRUE(client.Next().starts_with("VT_DEBUT_PARTIE "));
        client.Send("__VT_DEBUT_PARTIE_RECU");
        EXPECT_TRUE(peers.RunUntil([&] { return std::ranges::count(NomsDieuxInscrits(), god) == 1; }));
        return client;
    }

    // Takes the turn message of each client, then makes the host's god by hand, since no creation
    // order is sent for Zeus. The identifier ties that god to the host's seat.
    void Start(const std::vector<Peer*>& clients) {
        ifnEnvoiPremierTour();
        for (Peer* client : clients) EXPECT_EQ(client->Next(), "VT_DEBUT_TOUR");
        pMemDieu = &ifnCreeDieu(partie, iIdDieuReseau, iNumBulleReseau, DieuJoueur);
        iSelDieu = iIdDieuReseau;
        pMemDieu->szNom = "Zeus";
        pMemDieu->szIdZELM = HostPlayerName;
    }

    static Action Creation(int god) {
        return {
            .cClasse = ActionPouvoir, .iIdPouvoir = PouvCreationDieu, .iIdDieu = god, .iIdDieuCible = god};
    }
    // A toll takes flux from the god: an amount of 10 leaves it 10 poorer.
    static Action Toll(int god, int flux) {
        return {.cClasse = ActionPeage, .iIdDieu = god, .iParam1 = flux};
    }

    // The file is written before the message that names it. The turn is a parameter so that a test
    // can send orders of another turn; no reply is awaited here, because the host may ignore them.
    void SendOrders(Peer& client, int god, int turn, std::initializer_list<Action> orders) {
        const std::string path = Format("ORVANE/Alpha/ACTIONS_%d_T%d.SAV", god, turn);
        client.Write(path, Images(orders));
        client.Send(Format(R"(__VT_ORDRES_OK "%s")", path));
    }
    void Order(Peer& client, int god, std::initializer_list<Action> orders = {}) {
        SendOrders(client, god, partie.iCptTour, orders);
        EXPECT_EQ(client.Next(), "VT_ORDRES_RECUS");
    }

    // Clients may order before or after this call: PlayFirstTurn has them do so first, other tests
    // afterwards.
    void EndOwnTurn() {
        iPhaseReseau = PhaseOrdresAttendus;
        ifnEnvoiOrdres(partie);
    }
    // A failed assertion leaves only this helper, not the test that called it.
    void Resolve() {
        ASSERT_TRUE(peers.RunUntil([] { return iPhaseReseau == PhaseOrdresComplets; }));
        ResolveTurn(partie);
        fnEnvoiTousResultats(partie);
    }

    // The first turn of a host and two clients.
    void PlayFirstTurn() {
        hera = &Seat("Hera");
        ares = &Seat("Ares");
        Start({hera, ares});
        Order(*hera, 2, {Creation(2)});
        Order(*ares, 3, {Creation(3)});
        FinishTurn({hera, ares});
    }
    // Takes the clients that are expected to answer; with an empty list the host finishes the turn
    // alone. The two loops must stay apart: the new turn opens once the awaited clients have all
    // acknowledged their results, so a single loop would wait on the first client for a message
    // that still depends on the second.
    void FinishTurn(const std::vector<Peer*>& clients) {
        EndOwnTurn();
        Resolve();
        for (Peer* client : clients) {
            EXPECT_TRUE(client->Next().starts_with("VT_RESULTATS_OK "));
            client->Send("__VT_RESULTATS_RECUS");
        }
        for (Peer* client : clients) EXPECT_EQ(client->Next(), "VT_DEBUT_TOUR");
        EXPECT_EQ(iPhaseReseau, PhaseNouveauTour);
    }
    // Hera's god is lost at the end of the second turn, and its peoples raise a copy of it: its number.
    int RaiseHera() {
        PlayFirstTurn();
        // The god needs a settled people, for that is what raises it again. Hera sends no orders
        // and is left out of FinishTurn, because a lost god is not awaited.
        Settle(God(2));
        God(2).bElimine = 1;
        Order(*ares, 3);
        FinishTurn({ares});
        const Dieu* raised =
            partie.pLDieux.FindIf([](const Dieu& dieu) { return dieu.szNom == "Hera" && !dieu.bElimine; });
        // The lost god may still be listed under the same name, hence the test of bElimine above.
        // Callers must check for -1 before they use the number.
        return raised ? raised->iIdent : -1;
    }

    // The god must be in the list, as the result of Find is dereferenced unchecked.
    Dieu& God(int number) { return *partie.pLDieux.Find(number); }

    // Both stay null until PlayFirstTurn; tests that call Seat themselves keep their own
    // references.
    Peer* hera = nullptr;
    Peer* ares = nullptr;
};

TEST_F(Host, ALeaverFreesItsSeatInTheLobbyOnly) {
    EXPECT_EQ(God(0).szNom, "Tumul");
    Peer& leaver = Seat("Hera");
    Peer& stayer = Seat("Ares");
    leaver.Send(R"(__VT_ABANDON_DEBUT "ORVANE/Alpha/DEBUT_2.TXT2")");
    EXPECT_EQ(leaver.Next(), "VT_CLOSED");
    // Isis inherits god number 2 from Hera but not the seat name: Joueur1 and Joueur2 were given
    // out, so she becomes Joueur3.
    EXPECT_TRUE(Seat("Isis").Read("ORVANE/Alpha/DEBUT_2.TXT")->ends_with("\nJoueur3\n"));
    EXPECT_EQ(NomsDieuxInscrits(), (Names{"Zeus", "Isis", "Ares"}));
    // Three refusals: a god's name that differs only in case, the name of god 0, which the list of
    // entered gods leaves out, and a player who already has a seat.
    EXPECT_FALSE(ifnInscritJoueur(partie, "Other", "aRES"));
    EXPECT_FALSE(ifnInscritJoueur(partie, "Other", "tumul"));
    EXPECT_FALSE(ifnInscritJoueur(partie, "Joueur2", "Second god"));

    Start({&stayer});
    EXPECT_FALSE(ifnInscritJoueur(partie, "Other", "Late"));
    // Once play has begun, leaving no longer frees a place. The list holds 4 gods against a count
    // of 3 because it includes god 0.
    ifnAbandonDebut(partie, "Joueur2");
    EXPECT_EQ(partie.iNbDieux, 3);
    EXPECT_EQ(partie.pLDieux.Count(), 4);
}

TEST_F(Host, SixteenPlayersFillTheTableAndPlayATurn) {
    std::vector<Peer*> clients;
    // Fifteen clients and the host make sixteen. Clients are stored from index 0, so god 2 is
    // found at god - 2.
    for (int god = 2; god <= 16; ++god) clients.push_back(&Seat(Format("God %d", god)));
    EXPECT_EQ(peers.Join("One too many").Next(), "BadLogin");
    EXPECT_FALSE(ifnInscritJoueur(partie, "Other", "One too many"));
    Start(clients);
    for (int god = 2; god <= 16; ++god) Order(*clients[god - 2], god, {Creation(god)});
    FinishTurn(clients);
    EXPECT_EQ(partie.pLBulles.Count(), 16);
}

TEST_F(Host, OnlyThisTurnsOrdersCountAndEachClientGetsTheWorldAndItsMessages) {
    PlayFirstTurn();
    EXPECT_EQ(God(2).szNom, "Hera");
    EndOwnTurn();
    Order(*hera, 2, {Toll(2, 100)});
    Order(*hera, 2, {Toll(2, 10)});
    // Acknowledgements that belong to other phases must not pass for Ares's orders, nor may a file
    // of turn 0 when turn 1 is being played. The phase checked below would change if one of them
    // did.
    ares->Send("__VT_RESULTATS_RECUS");
    ares->Send("__VT_DEBUT_PARTIE_RECU");
    SendOrders(*ares, 3, 0, {Toll(3, 500)});
    EXPECT_TRUE(ares->IsQuiet());
    EXPECT_EQ(iPhaseReseau, PhaseOrdresAttendus);
    EcrireVarMsg(2, "IN000101", partie);
    Order(*ares, 3);
    Resolve();
    // Both of Hera's files count, 100 + 10 = 110; the second does not replace the first. Ares's
    // stale toll of 500 would have shown here.
    EXPECT_EQ(God(3).iFluxDivin - God(2).iFluxDivin, 110);

    // Orders of turn 1 produce results numbered 2, since the turn counter has moved on by the time
    // they are sent.
    EXPECT_EQ(hera->Next(),
              R"(VT_RESULTATS_OK "ORVANE/Alpha/RESULTATS_2_T2.SAV" "ORVANE/Alpha/MESSAGES_Hera_T2.SAV")");
    const std::string messages = hera->Read("ORVANE/Alpha/MESSAGES_Hera_T2.SAV").value_or("");
    EXPECT_TRUE(messages.starts_with("0,0,IN000101,2,")) << messages;
    Partie received;
    ASSERT_TRUE(
        DecodeGame(AsBytes(*hera->Read("ORVANE/Alpha/RESULTATS_2_T2.SAV")), received, SaveForm::Results));
    // Start had set iSelDieu to 1; after decoding it names the god that the results were made for.
    EXPECT_EQ(iSelDieu, 2);
    EXPECT_EQ(received.pLDieux.Find(2)->iFluxDivin, God(2).iFluxDivin);
    hera->Send("__VT_RESULTATS_RECUS");
    EXPECT_TRUE(hera->IsQuiet()) << "Ares has not answered";
}

TEST_F(Host, APlayerOrdersOnlyItsOwnGodAndARobotThatItFights) {
    Peer& loki = Seat("Loki");
    Start({&loki});
    const int robot = AddGod().iIdent;
    // The acting god is the sender's own, but the target, place and name are the host's, so a
    // check of the actor alone would let this order through.
    Action forged = Creation(2);
    forged.iIdDieuCible = 1;
    forged.iIdBulleCible = iNumBulleReseau;
    forged.szNomDieu = "Zeus";
    const auto blow = [](int from, int to) {
        return Action{.cClasse = ActionPouvoir,
                      .iIdPouvoir = PouvFluxDivin,
                      .iTypeCible = CibleDieu,
                      .iIdDieu = from,
                      .iIdDieuCible = to};
    };
    Order(loki, 2,
          {Creation(1),
           forged,
           Creation(2),
           Toll(1, 900),
           Toll(robot, 900),
           blow(1, 2),
           blow(robot, 1),
           {.cClasse = ActionCession, .iIdDieu = 1, .iIdDieuCible = 2},
           blow(robot, 2)});
    // Of nine orders two remain: one creation by god 2, and the robot's blow at the sender's own
    // god. The robot's toll and its blow at god 1 are dropped, as is whatever god 1 is made to do.
    ASSERT_EQ(partie.pLActionsTour.Count(), 2);
    EXPECT_EQ(partie.pLActionsTour.Last()->iIdDieu, robot);
    ifnFinTour(partie, 2);
    EXPECT_EQ(pMemDieu->szNom, "Zeus");
    EXPECT_EQ(partie.pLBulles.Find(iNumBulleReseau)->iIdDieu, 1);
    EXPECT_EQ(God(2).szNom, "Loki");
}

TEST_F(Host, APeopleKeepsOnlyLooksThatExist) {
    PlayFirstTurn();
    Action people = UseOf(PouvCreationPop, God(2), CibleNode, {1, 2});
    people.iParam2 = 1;
    people.iParam3 = 7;
    Action forged = people;
    forged.iParam2 = 9'999;
    forged.iParam3 = 8;
    Order(*hera, 2, {people, forged});
    std::string looks;
    for (const Action& order : partie.pLActionsTour) looks += Format("%d,%d ", order.iParam2, order.iParam3);
    // Look 7 is kept and 8 is not. An unknown look becomes -1 while the order itself stays, so
    // both peoples are still founded.
    EXPECT_EQ(looks, "1,7 -1,-1 ");
}

TEST_F(Host, OneWhoHasSurrenderedCannotBeChallenged) {
    PlayFirstTurn();
    // The host is side A and gives in to Hera. Ares then asks with "0" and gets "1" back, the same
    // answer that a host already in combat gives.
    EndCombat(partie, 2, ResultatCombat::RedditionA);
    ares->Send(R"(__VT_SENDCHAT "" "Serveur" "0")");
    EXPECT_EQ(ares->Next(), R"(VT_CHAT "Serveur" "Joueur2" "1")");
}

TEST_F(Host, DamagedOrdersCrashNoTurn) {
    PlayFirstTurn();
    const int home = God(2).iSelBulle;
    Action planet = UseOf(PouvCreationNode, God(2), CibleBulle, {home});
    planet.iParam1 = planet.iParam2 = planet.iParam3 = 1;
    // The new planet is number 2, which the later orders aim at. They build on one another:
    // without the planet there is no people, and without the people no city to strike.
    planet.iIdObjetCible = 2;
    Action people = UseOf(PouvCreationPop, God(2), CibleNode, {home, 2});
    ChooseRace(people, *partie.pLRaces.First());
    const std::string orders = Images({planet,
                                       people,
                                       UseOf(PouvFleau, God(2), CibleVille, {home, 2, 1, 1}),
                                       {.cClasse = ActionCredo, .iIdDieu = 2, .iParam1 = 3, .iParam2 = 1}});
    const Partie before = partie;
    int founded = 0;
    for (unsigned seed = 0; seed < 300; ++seed) {
        // Restoring partie does not reset the seat, so a player beaten under one seed would
        // otherwise stay beaten for the next.
        FindSeat("Joueur1")->beaten = false;
        FileAppend(ExchangeFile(OrdersPath(partie, 2)), test::Mutate(AsBytes(orders), seed));
        fnChargeOrdresJoueur(partie, "Joueur1", OrdersPath(partie, 2));
        ResolveTurn(partie);
        founded += TrouveLieu(partie, {home, 2, 1}).pop != nullptr;
        partie = before;
    }
    // Guards the test itself: if nearly all damaged files were turned away on reading, the turns
    // would resolve nothing and prove little.
    EXPECT_GT(founded, 30);
}

TEST_F(Host, AFloodDoesNotLockThePlayerOut) {
    // The queue is still not empty when the typed character arrives, so polling has to give input
    // its turn between messages.
    for (int count = 0; count < 10; ++count) fnEmpileMsgReseau({"VT_RESULTATS_RECUS"});
    platform::headless::Type("!");
    EXPECT_TRUE(peers.RunUntil([&] { return screen.typedChar == '!'; }));
    EXPECT_TRUE(HasNetworkMessage());
}

TEST_F(Host, ADroppedPlayerPassesAndComesBackToTheWholeGame) {
    PlayFirstTurn();
    EndOwnTurn();
    Order(*ares, 3);
    EcrireVarMsg(2, "IN000101", partie);
    // Hera is gone without having sent orders, and Resolve can finish only because a dropped
    // client is no longer awaited.
    hera->machine.reset();
    Resolve();

    Peer& back = peers.Join("Hera");
    ASSERT_TRUE(peers.RunUntil([] { return iMsgReseau == VtClientPret; }));
    EXPECT_TRUE(back.IsQuiet()) << "not before the next turn";
    // Ares's acknowledgement opens the new turn, and only then does the returning client get its
    // data: the full game in word 1 and its messages in word 2.
    ares->Send("__VT_RESULTATS_RECUS");
    const zelm::Words data = zelm::ParseLine(back.Next());
    ASSERT_EQ(data.front(), "VT_PARTIE_DATA");
    EXPECT_NE(back.Read(data.at(2))->find("IN000101"), std::string::npos);
    Partie received;
    ASSERT_TRUE(DecodeGame(AsBytes(*back.Read(data.at(1))), received, SaveForm::Full));
    EXPECT_EQ(iSelDieu, 2);
    EXPECT_EQ(received.iCptTour, 2);

    back.Send("__VT_RESULTATS_RECUS");
    // With Ares gone too, Hera is the only client that can keep the host waiting, which is what
    // the phase below shows.
    ares->machine.reset();
    EndOwnTurn();
    EXPECT_TRUE(back.IsQuiet());
    EXPECT_EQ(iPhaseReseau, PhaseOrdresAttendus) << "Hera is awaited again";
}

TEST_F(Host, APlayerCutOffInTheWizardStartsItAgainButNotOnceTheTurnIsOver) {
    Peer& first = Seat("Hera");
    Start({&first});
    AddGod();
    EXPECT_TRUE(first.IsQuiet());
    // Hera has not created her god yet, so the same start file is offered again, and the turn
    // message follows at once because play has already begun.
    Peer& second = peers.Join("Hera");
    EXPECT_TRUE(second.Next().starts_with("VT_DEBUT_PARTIE "));
    EXPECT_EQ(second.Read("ORVANE/Alpha/DEBUT_2.TXT"), first.Read("ORVANE/Alpha/DEBUT_2.TXT"));
    EXPECT_EQ(second.Next(), "VT_DEBUT_TOUR");

    second.machine.reset();
    // Two turns pass without her. She never got a god to come back to, unlike the dropped player
    // in the test above, and is refused.
    for (int turn = 0; turn < 2; ++turn) FinishTurn({});
    EXPECT_EQ(partie.iCptTour, 2);
    EXPECT_EQ(peers.Join("Hera").Next(), "BadLogin");
}

TEST_F(Host, LosersAreNotAwaitedAndTheLastClientWins) {
    PlayFirstTurn();
    Order(*hera, 2, {{.cClasse = ActionSoumission, .iIdDieu = 2, .iIdDieuCible = 3}});
    Order(*ares, 3);
    FinishTurn({ares});
    EXPECT_EQ(God(2).iIdPere, 3);

    pMemDieu->bElimine = 1;
    // A beaten host still has to serve the clients that play on; it may leave only when the game
    // is finished.
    EXPECT_TRUE(HostMustStay());
    Order(*ares, 3);
    FinishTurn({ares});
    EXPECT_EQ(partie.iCptTour, TourPartieFinie);
    EXPECT_EQ(God(3).iCodeFinTour, FinTourVictoire);
    EXPECT_FALSE(HostMustStay());
}

TEST_F(Host, FightsAStandInAndKeepsOnlyWhatTheCombatChanged) {
    PlayFirstTurn();
    // The host goes by the numbers in the file name: "anybody" matches no seat, and yet the step
    // reaches Ares.
    const auto sendStep = [&](Peer& client, int from, int to, const std::string& content) {
        const std::string path = Format("ORVANE/Alpha/COMBAT_D%d_A%d.SAV", from, to);
        client.Write(path, content);
        client.Send(Format(R"(__VT_COMBAT_DIVIN "anybody" "%s")", path));
    };
    sendStep(*hera, 2, 3, "0");
    EXPECT_EQ(ares->Next(), R"(VT_RESULTAT_COMBAT "ORVANE/Alpha/COMBAT_D2_A3.SAV")");

    God(2).iFluxDivin = 1000;
    Dieu spent = God(2);
    spent.iFluxDivin = 700;
    // The challenge arrives during the end-of-turn screen and is held there; it is taken up once
    // cInter changes.
    cInter = InterFinTourServeur;
    hera->Send(R"(__VT_SENDCHAT "" "Serveur" "0")");
    sendStep(*hera, 2, 1, Challenge(spent));
    EXPECT_TRUE(hera->IsQuiet());
    EXPECT_FALSE(bSortieEcran) << "the end-of-turn screen must finish first";
    cInter = InterHautLieu;
    ASSERT_TRUE(peers.RunUntil([] { return cModeRencontre == ChatCombat; }));
    // Set by hand, as if the host had accepted the meeting and entered the combat.
    cModeRencontre = AucuneRencontre;
    bCombatDivin = true;

    ares->Send(R"(__VT_SENDCHAT "" "Serveur" "0")");
    sendStep(*ares, 3, 1, Challenge(God(3)));
    EXPECT_EQ(ares->Next(), R"(VT_CHAT "Serveur" "Joueur2" "1")");
    // Only the retreat may come through: a creation is no combat move, and the toll is charged to
    // god 1.
    sendStep(*hera, 2, 1, "0" + Images({Creation(2), Toll(1, 5), {.cClasse = ActionRetraite, .iIdDieu = 2}}));

    RecordList<Action> moves;
    const auto await = [&](AttenteCombat outcome) {
        return peers.RunUntil([&] { return ifnChargeResultatCombat(partie, moves) == outcome; });
    };
    ASSERT_TRUE(await(AttenteCombat::Recu));
    EXPECT_EQ(God(2).iFluxDivin, 700);
    ASSERT_TRUE(await(AttenteCombat::Recu));
    ASSERT_EQ(moves.Count(), 1);
    EXPECT_EQ(moves.First()->cClasse, ActionRetraite);
    God(2).iFluxDivin -= 200;
    hera->machine.reset();
    ASSERT_TRUE(await(AttenteCombat::Abandon));
    EndCombat(partie, 2, ResultatCombat::Continue);
    // Only the change made in the combat is carried over: 700 - 200 = 500 is a loss of 200, so the
    // real god goes from 1000 to 800.
    EXPECT_EQ(God(2).iFluxDivin, 800);
}

TEST_F(Host, APlayerRaisedAgainByItsPeoplesPassesItsTurnsAndIsFoughtLikeARobot) {
    const int copy = RaiseHera();
    ASSERT_GE(copy, 0);
    EXPECT_EQ(God(copy).iTypeDieu, DieuJoueur);
    EXPECT_GT(God(copy).iFluxDivin, 0);
    // The client stays tied to the lost god. The copy has the type of a player but no one behind
    // it.
    EXPECT_EQ(GodOfPlayer(partie, "Joueur1"), &God(2));

    // Nobody is there to answer a challenge, or to be waited for.
    EXPECT_FALSE(fnEnvoiChat(copy, ChatCombat));
    for (int turn = 0; turn < 2; ++turn) {
        Order(*ares, 3);
        FinishTurn({ares});
    }
    EXPECT_FALSE(God(copy).bElimine);

    pMemDieu->bElimine = 1;
    // Ares may report the copy's moves against its own god, as for a robot, so both orders are
    // kept. With the host lost as well, Ares wins.
    Order(*ares, 3,
          {{.cClasse = ActionPouvoir,
            .iIdPouvoir = PouvFluxDivin,
            .iTypeCible = CibleDieu,
            .iIdDieu = copy,
            .iIdDieuCible = 3},
           {.cClasse = ActionCession, .iIdDieu = copy, .iIdDieuCible = 3}});
    EXPECT_EQ(partie.pLActionsTour.Count(), 2);
    FinishTurn({ares});
    EXPECT_EQ(partie.iCptTour, TourPartieFinie);
    EXPECT_EQ(God(3).iCodeFinTour, FinTourVictoire);
}

// The copy shares the lost god's name, under which the host files messages for the lost god's player.
TEST_F(Host, ThePlayerRaisedAgainLeavesNoMessagesBehindOnceTheLostGodIsGone) {
    const int copy = RaiseHera();
    ASSERT_GE(copy, 0);
    // The lost god leaves the list some turns later, hence the loop; the limit of 5 ends it should
    // that never happen.
    for (int turn = 0; turn < 5 && partie.pLDieux.Find(2); ++turn) {
        fnRazVarMsg(partie.iCptTour);
        EcrireVarMsg(copy, "IN000201", partie);
        Order(*ares, 3);
        FinishTurn({ares});
    }
    ASSERT_FALSE(partie.pLDieux.Find(2));
    // Goes one past the current turn, since message files can be numbered ahead of the turn being
    // played.
    for (int turn = 0; turn <= partie.iCptTour + 1; ++turn)
        EXPECT_FALSE(FileExists(*HostMessagePath(partie, God(copy), turn))) << turn;
}

}  // namespace
}  // namespace vanteris
