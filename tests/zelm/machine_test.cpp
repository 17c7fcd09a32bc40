/*
 * Runs machines against one another on the loopback address, with the test in the place of each
 * player's game: it sends lines that start with "__" and takes the lines that a machine delivers.
 * The host serves the game "Alpha" before each test body begins, and a client gets its seat once
 * the host's game has answered its request. Lines come out in order, so one left untaken is what
 * the next check will see. The later tests replace a machine by a bare link or stream, and write
 * frames themselves.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <random>

#include "base/text.h"
#include "support/peers.h"
#include "zelm/link.h"
#include "zelm/password.h"

namespace vanteris::zelm {
namespace {

using namespace std::chrono_literals;
using test::Peer;

class Machines : public ::testing::Test {
protected:
    Machines() { Host(); }

    // Also called by a test that has replaced the host's machine and must announce the game again.
    void Host() { host.Send(R"(__VT_SERVER "Alpha" "Zeus")"); }

    // Answers as the host's game would, and returns the seat.
    std::string Grant(int godNumber) {
        // Takes whatever line comes next, so earlier lines to the host must have been taken
        // already. Word 1 of the request is the seat, and the answer has to name it.
        const Words request = ParseLine(host.Next());
        EXPECT_EQ(request.front(), "VT_CLIENT_PRET");
        host.Send(Format(R"(__VT_DEBUT_PARTIE "%s" "ORVANE/Alpha/DEBUT_%d.TXT" "ORVANE/Alpha/PARAMS.SAV")",
                         request.at(1), godNumber));
        return request.at(1);
    }

    // Seats are named in the order of arrival, from "Joueur1".
    Peer& Seat(std::string_view god, int godNumber) {
        // The order is fixed: joining causes the request, Grant answers it, and that answer gives
        // the client its start line.
        Peer& client = peers.Join(god);
        Grant(godNumber);
        EXPECT_TRUE(client.Next().starts_with("VT_DEBUT_PARTIE "));
        return client;
    }

    // After this the game is no longer listed, and gods without a seat are refused.
    void Start() { host.Send(R"(__VT_DEBUT_TOUR "Serveur")"); }

    // The order of these three matters: peers is built from folder, and host refers to a peer
    // inside peers. All are ready before the constructor's body calls Host().
    test::GameFolder folder;
    test::Peers peers{folder};
    Peer& host = peers.Add();
};

TEST_F(Machines, ADiscoveredGameIsJoinedWithAPasswordOfItsOwn) {
    Machine fresh(peers.config);
    // The first line of every new machine; a test that makes one by hand has to take it before the
    // others.
    EXPECT_EQ(fresh.Deliver(), R"(LocalIP "127.0.0.1")");
    EXPECT_EQ(fresh.Deliver(), std::nullopt);

    Peer& client = peers.Add();
    client.Send("__VT_LISTE_SERVEURS");
    EXPECT_EQ(client.Next(), R"(VT_SERVEUR_LOCAL "127.0.0.1" "Alpha")");
    client.Send(R"(__VT_CLIENT "127.0.0.1")");
    EXPECT_EQ(client.Next(), R"(VT_SERVEUR_LOCAL "127.0.0.1" "Alpha")");
    // Names are compared without regard to case, so this is the host's own Zeus. The refusal
    // leaves the client free to try another name.
    client.Send(R"( __VT_CLIENT_PRET "zEUS")");
    EXPECT_EQ(client.Next(), "VT_NOM_REFUSE");
    client.Send(R"( __VT_CLIENT_PRET "Hera")");
    const std::string seat = Grant(2);
    // The client gave no password, so it is told one, ahead of the start line. That word is what
    // lets another peer take the seat below.
    const Words password = ParseLine(client.Next());
    ASSERT_EQ(password.front(), "NextPassword");
    EXPECT_TRUE(client.Next().starts_with("VT_DEBUT_PARTIE "));

    Start();
    Peer& late = peers.Add();
    late.Send("__VT_LISTE_SERVEURS");
    EXPECT_TRUE(late.IsQuiet());
    // The right password takes over a seat that is still in use: the host sees the old player
    // leave and the new one arrive on the same seat, and the old client is closed.
    peers.Join("Hera", password.at(1));
    EXPECT_EQ(host.Next(), Format(R"(VT_ABANDON_DIEU "%s" "Hera")", seat));
    EXPECT_EQ(host.Next(), Format(R"(VT_CLIENT_PRET "%s" "Hera")", seat));
    EXPECT_EQ(client.Next(), "VT_CLOSED");
}

TEST_F(Machines, RefusalsLeaveTheHostsGameAlone) {
    Seat("Hera", 2);
    // HERA is the seated Hera in other letters, with another password.
    for (const char* name : {"HERA", "tumul", "a/b", ".."})
        EXPECT_EQ(peers.Join(name, "other").Next(), "BadLogin") << name;
    Peer& lost = peers.Add();
    // The host serves Alpha, not Beta, so the god's name does not matter here.
    lost.Send(R"(__VT_INTERNET "localhost" "Beta" "Ares" "x")");
    EXPECT_EQ(lost.Next(), "BadLogin");
    Start();
    EXPECT_EQ(peers.Join("Ares").Next(), "BadLogin");
    // None of the refused logins may show up as a line in the host's game.
    EXPECT_TRUE(host.IsQuiet());

    Peer& rival = peers.Add();
    rival.Send(R"(__VT_SERVER "Beta" "Odin")");
    EXPECT_EQ(rival.Next(), "VT_CLOSED") << "the port is taken";
    host.machine.reset();
    // With no host left the answer is VT_CLOSED, which a player can tell from a refused login.
    EXPECT_EQ(peers.Join("Ares").Next(), "VT_CLOSED");
}

TEST_F(Machines, FilesAreTakenAtSendingAndWrittenAtDelivery) {
    Peer& client = Seat("Hera", 2);
    constexpr std::string_view Orders = "ORVANE/Alpha/ACTIONS_2_T0.SAV";
    for (const char* content : {"first", "second"}) {
        // Both versions go to the same path before the host takes a line. Were the file read later
        // than Send, the host would find "never sent" in it.
        client.Write(Orders, content);
        client.Send(Format(R"(__VT_ORDRES_OK "%s")", Orders));
    }
    client.Write(Orders, "never sent");
    for (const char* content : {"first", "second"}) {
        EXPECT_EQ(host.Next(), Format(R"(VT_ORDRES_OK "Joueur1" "%s")", Orders));
        // Must be read before the next line is taken, since delivering that line overwrites the
        // file.
        EXPECT_EQ(host.Read(Orders), content);
    }

    const std::string large(9 << 20, 'x');
    host.Write("ORVANE/Alpha/R.SAV", large);
    // The host has no M.SAV to send, so delivery has to remove this old copy; otherwise the client
    // would take it for a new one.
    client.Write("ORVANE/Alpha/M.SAV", "stale");
    // No such seat: the line is dropped, and the client's next line is the results.
    host.Send(R"(__VT_DEBUT_TOUR "Nobody")");
    host.Send(R"(__VT_RESULTATS_OK "Joueur1" "ORVANE/Alpha/R.SAV" "ORVANE/Alpha/M.SAV")");
    EXPECT_EQ(client.Next(), R"(VT_RESULTATS_OK "ORVANE/Alpha/R.SAV" "ORVANE/Alpha/M.SAV")");
    // Compared inside EXPECT_TRUE so that a failure does not print nine megabytes.
    EXPECT_TRUE(client.Read("ORVANE/Alpha/R.SAV") == large);
    EXPECT_EQ(client.Read("ORVANE/Alpha/M.SAV"), std::nullopt);
}

TEST_F(Machines, ManyLinesArriveInOrderAndTheLastOnesSurviveTheHost) {
    Peer& client = Seat("Hera", 2);
    for (int line = 0; line < 100; ++line)
        host.Send(Format(R"(__VT_SENDCHAT "Serveur" "Joueur1" "6%d")", line));
    EXPECT_TRUE(host.IsQuiet());
    // The machine ends right after this line is queued, yet the client must still get all 100
    // chats and this line before VT_CLOSED.
    host.Send(R"(__VT_DEBUT_TOUR "Joueur1")");
    host.machine.reset();
    for (int line = 0; line < 100; ++line)
        ASSERT_EQ(client.Next(), Format(R"(VT_CHAT "Serveur" "Joueur1" "6%d")", line));
    EXPECT_EQ(client.Next(), "VT_DEBUT_TOUR");
    EXPECT_EQ(client.Next(), "VT_CLOSED");
}

TEST_F(Machines, ChatAndCombatCarryTheTrueSender) {
    Peer& hera = Seat("Hera", 2);
    Peer& ares = Seat("Ares", 3);
    Start();
    // Hera sits on Joueur1 but signs as Joueur2; the host puts the connection's own seat in place
    // of the name she gives.
    hera.Send(R"(__VT_SENDCHAT "Joueur2" "Serveur" "6I am Ares")");
    EXPECT_EQ(host.Next(), R"(VT_CHAT "Joueur1" "Serveur" "6I am Ares")");
    hera.Send(R"(__VT_SENDCHAT "Joueur1" "Joueur2" "0")");
    // The seat named here is the addressee; in the line that the host receives, it is the sender.
    // The chat before it goes on to Ares without reaching the host's game.
    hera.Send(R"(__VT_COMBAT_DIVIN "Joueur2" "ORVANE/Alpha/COMBAT_D2_A3.SAV")");
    EXPECT_EQ(host.Next(), R"(VT_COMBAT_DIVIN "Joueur1" "ORVANE/Alpha/COMBAT_D2_A3.SAV")");
    EXPECT_EQ(ares.Next(), R"(VT_CHAT "Joueur1" "Joueur2" "0")");

    hera.machine.reset();
    EXPECT_EQ(host.Next(), R"(VT_ABANDON_DIEU "Joueur1" "Hera")");
    // Ares still has Hera's "0" open, so the host's machine sends him "5" in her name when she
    // goes.
    EXPECT_EQ(ares.Next(), R"(VT_CHAT "Joueur1" "Joueur2" "5")");
    host.Send(R"(__VT_SENDCHAT "Serveur" "Joueur1" "0")");
    EXPECT_EQ(host.Next(), R"(VT_CHAT "Joueur1" "Serveur" "5")") << "nobody waits for an absent player";
}

TEST_F(Machines, ASeatIsKeptForItsPasswordOnceTheGameHasStarted) {
    // Leaving before the start gives the seat up, so the next Hera may bring another password, and
    // gets the new seat Joueur2 instead of Joueur1.
    Seat("Hera", 2).machine.reset();
    EXPECT_EQ(host.Next(), R"(VT_ABANDON_DIEU "Joueur1" "Hera")");
    Peer& other = peers.Join("Hera", "mine now");
    EXPECT_EQ(Grant(2), "Joueur2");
    Start();
    other.machine.reset();
    EXPECT_EQ(host.Next(), R"(VT_ABANDON_DIEU "Joueur2" "Hera")");

    EXPECT_EQ(peers.Join("Hera", "secret").Next(), "BadLogin");
    // The case of the name does not matter, and the host still sees it as first written, "Hera".
    Peer& back = peers.Join("hera", "mine now");
    back.Send("__VT_RESULTATS_RECUS");
    EXPECT_TRUE(back.IsQuiet());
    // The host's game has not yet taken the line that says Joueur2 is back. The client's next line
    // is therefore BadLogin, not a start of turn.
    host.Send(R"(__VT_DEBUT_TOUR "Joueur2")");  // too early: it is dropped
    EXPECT_EQ(host.Next(), R"(VT_CLIENT_PRET "Joueur2" "Hera")");
    EXPECT_EQ(host.Next(), R"(VT_RESULTATS_RECUS "Joueur2")");
    host.Send(R"(__BadLogin "Joueur2")");
    EXPECT_EQ(back.Next(), "BadLogin");
}

// The test speaks the wire's format itself.
class Hostile : public Machines {
protected:
    std::unique_ptr<Stream> Dial() { return Connect("127.0.0.1", peers.config.port); }

    Frame Await(Link& link) { return peers.AwaitFrame(link); }

    // Passes over frames still on their way, such as the welcome and the start line, until an
    // Alive frame ends the wait; the link's state then gives the answer.
    bool IsCutOff(Link& link) {
        while (Await(link).kind != FrameKind::Alive) continue;
        return !link.IsOpen();
    }

    bool IsCutOffAfter(ByteView bytes) {
        std::unique_ptr<Stream> stream = Dial();
        // A result of 0 means try again. A stream that has already failed gives no value, which
        // also differs from 0 and ends the wait. Empty input is not written at all, or this would
        // wait in vain.
        peers.RunUntil([&] { return bytes.empty() || stream->Write(bytes) != 0u; });
        std::array<std::uint8_t, 256> ignored;
        // Whatever the host sends is thrown away; only the end of the stream counts.
        return peers.RunUntil([&] { return !stream->Read(ignored); }, 15s);
    }

    // As god 3.
    Link LogIn() {
        Link link(Dial(), 30s);
        const Frame challenge = Await(link);
        // The proof depends on the salt and the nonce of this connection's challenge, so the
        // challenge must be read first.
        const Proof proof = Prove("secret", challenge.words.at(2), "Loki", challenge.words.at(3));
        login = {FrameKind::Login, {"Alpha", "Loki", proof.publicKey, proof.signature}};
        link.Send(login);
        Grant(3);
        return link;
    }

    // The last login sent, kept so that a test can send it again elsewhere.
    Frame login;
};

TEST_F(Hostile, GarbageIsCutOffAndTheGameGoesOn) {
    Peer& patient = Seat("Hera", 2);
    EXPECT_TRUE(IsCutOffAfter(AsBytes("GET / HTTP/1.1\r\n\r\n")));
    EXPECT_TRUE(IsCutOffAfter(Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(IsCutOffAfter(Bytes{0, 0, 0, 0}));
    EXPECT_TRUE(IsCutOffAfter(Encode({.words = {"VT_RESULTATS_RECUS"}})));
    EXPECT_TRUE(IsCutOffAfter(Encode({FrameKind::Login, {"Alpha", "Hera", "", ""}})));
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 200; ++attempt) {
        Bytes bytes =
            Encode({FrameKind::Login, {"Alpha", "Loki", std::string(32, 'k'), std::string(64, 's')}});
        // The first five bytes stay as encoded and one later byte changes. If the random value
        // equals the old one the login still fails, since 64 letters "s" are no valid signature.
        // The fixed seed repeats the same 200 frames on each run.
        const std::size_t position = 5 + random() % (bytes.size() - 5);
        bytes[position] = static_cast<std::uint8_t>(random());
        ASSERT_TRUE(IsCutOffAfter(bytes));
    }
    patient.Send("__VT_RESULTATS_RECUS");
    EXPECT_EQ(host.Next(), R"(VT_RESULTATS_RECUS "Joueur1")");
}

TEST_F(Hostile, ASeatedPeerMaySendOnlyItsOwnMessagesAndFiles) {
    const auto withFile = [](Words words, std::size_t size = 4) {
        return Frame{.words = std::move(words), .files = {Bytes(size)}};
    };
    for (const Frame& frame : {
             // Loki is god 3 in Alpha. In turn: a path that climbs out, another game, another
             // god's orders, a file that alone fills the largest frame, a file that is no combat,
             // a file where none belongs, a line that is the host's to send, and no words at all.
             withFile({"VT_ORDRES_OK", "ORVANE/Alpha/../../SAVE/ACTIONS_3_T0.SAV"}),
             withFile({"VT_ORDRES_OK", "ORVANE/Beta/ACTIONS_3_T0.SAV"}),
             withFile({"VT_ORDRES_OK", "ORVANE/Alpha/ACTIONS_2_T0.SAV"}),
             withFile({"VT_ORDRES_OK", "ORVANE/Alpha/ACTIONS_3_T0.SAV"}, MaxClientFrame),
             withFile({"VT_COMBAT_DIVIN", "Serveur", "ORVANE/Alpha/PARAMS.SAV"}),
             withFile({"VT_RESULTATS_RECUS"}),
             Frame{.words = {"VT_ABANDON_DIEU", "Joueur1", "Hera"}},
             Frame{},
         }) {
        Link link = LogIn();
        link.Send(frame);
        EXPECT_TRUE(IsCutOff(link));
        // Takes the line away, or the next round's Grant would read it as its request. The game
        // has not started, so Loki can be seated afresh each time.
        EXPECT_TRUE(host.Next().starts_with("VT_ABANDON_DIEU "));
    }
}

TEST_F(Hostile, NoFloodPilesUpLinesAheadOfThePlayers) {
    Peer& hera = Seat("Hera", 2);
    Link loki = LogIn();
    // An attacker need not stretch a password.
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> publicKey;
    std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> secretKey;
    crypto_sign_keypair(publicKey.data(), secretKey.data());
    // Signs the nonce with a ready key, so hundreds of logins take little time. Any frame within a
    // second counts as an answer.
    const auto logIn = [&](Link& link) {
        const std::string nonce = Await(link).words.at(3);
        std::array<std::uint8_t, crypto_sign_BYTES> signature;
        crypto_sign_detached(signature.data(), nullptr, AsBytes(nonce).data(), nonce.size(),
                             secretKey.data());
        link.Send({FrameKind::Login,
                   {"Alpha", "Set", std::string(AsText(publicKey)), std::string(AsText(signature))}});
        return peers.RunUntil([&] { return link.Receive(MaxLoginFrame).has_value(); }, 1s);
    };
    Link set(Dial(), 30s);
    // Set needs a seat before the start, since later logins are admitted only for a seat already
    // bound to the same key.
    ASSERT_TRUE(logIn(set));
    Grant(4);
    Start();
    hera.machine.reset();
    EXPECT_EQ(host.Next(), R"(VT_ABANDON_DIEU "Joueur1" "Hera")");

    // From here on, the host's game is too busy to take any line.
    loki.Send({.words = {"VT_SENDCHAT", "", "Joueur1", "0"}});
    // Loki is Joueur2, and Joueur1 is gone, so the host's machine answers by itself. Chat lines
    // have four words; shorter ones are passed over.
    Frame answer = Await(loki);
    while (answer.kind != FrameKind::Alive && answer.words.size() != 4) answer = Await(loki);
    EXPECT_EQ(answer.words, (Words{"VT_CHAT", "Joueur1", "Joueur2", "5"}));

    // Each login replaces the one before.
    int admitted = 0;
    // Each admitted login gives the host's game more lines to take, and it takes none. The host
    // must therefore stop admitting at some point, though not before a fair number of
    // reconnections.
    for (; admitted < 500; ++admitted) {
        Link link(Dial(), 30s);
        if (!logIn(link)) break;
    }
    EXPECT_GT(admitted, 15);
    EXPECT_LT(admitted, 500);
}

TEST_F(Hostile, AnOverheardLoginCannotBeReplayed) {
    const Link genuine = LogIn();
    Link thief(Dial(), 30s);
    // The thief gets a nonce of its own, which the copied signature does not cover.
    Await(thief);
    thief.Send(login);
    EXPECT_EQ(Await(thief).kind, FrameKind::Refused);
    EXPECT_TRUE(host.IsQuiet());
}

TEST_F(Hostile, SilenceEndsAConnectionButIdlenessDoesNot) {
    peers.config.silenceTimeout = 6s;  // a login stretches its password on this thread, and may be slow
    // The timeout has to be set before this, and the old machine ends before the new one starts,
    // which frees the port.
    host.machine.emplace(peers.config);
    host.Next();
    Host();
    Peer& idle = Seat("Hera", 2);
    // Nothing drives this bare link, so it falls silent, while Hera's machine keeps her connection
    // alive without any line from her game.
    const Link mute = LogIn();
    // Waits up to 15 seconds, well past the 6 that the host allows; Loki's silence runs out
    // meanwhile.
    EXPECT_TRUE(IsCutOffAfter({}));
    EXPECT_EQ(host.Next(), R"(VT_ABANDON_DIEU "Joueur2" "Loki")");
    EXPECT_TRUE(host.IsQuiet() && idle.IsQuiet());
}

TEST_F(Hostile, AHostCannotWriteOutsideTheClientsExchangeFolder) {
    host.machine.reset();
    // The test plays the host here, on the port that the client will dial, so the real one had to
    // end first.
    const auto listener = Listen("127.0.0.1", peers.config.port);
    Peer& client = peers.Join("Hera");
    std::unique_ptr<Stream> stream;
    ASSERT_TRUE(peers.RunUntil([&] { return (stream = listener->Accept()) != nullptr; }));
    Link link(std::move(stream), 30s);
    link.Send({FrameKind::Challenge, {std::string(Protocol), "Alpha", "salt", "nonce"}});
    // The login proves the password without containing it.
    EXPECT_EQ(AsText(Encode(Await(link))).find("secret"), std::string_view::npos);
    link.Send({FrameKind::Welcome});
    link.Send({.words = {"VT_RESULTAT_COMBAT", "ORVANE/Alpha/../../../EVIL"}, .files = {Bytes(4)}});
    // The line itself must not reach the client's game.
    EXPECT_EQ(client.Next(), "VT_CLOSED");
    EXPECT_EQ(folder.Read("EVIL"), "");
}

}  // namespace
}  // namespace vanteris::zelm
