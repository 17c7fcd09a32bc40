/*
 * Plays the client's side of a network game. `Send` takes the game's lines, acting on those that
 * find or join a game and shipping the others, while `Poll` moves what arrives into `inbox_`. A
 * login goes from `Idle` through `AwaitingChallenge` and `AwaitingWelcome` to `Seated`, and `End`
 * leads back. Outside `Idle` there is always a `link_`.
 */
#include "zelm/guest.h"

#include <algorithm>
#include <utility>

#include "zelm/password.h"

namespace vanteris::zelm {
namespace {

// With so many lines waiting for the game, nothing more is read.
constexpr std::size_t MaxLinesWaiting = 16;
// A game beyond these is still announced, but `Choose` cannot find it to announce it again.
constexpr std::size_t MaxGames = 512;

bool IsLoopback(std::string_view address) { return address == "127.0.0.1" || address == "localhost"; }

}  // namespace

void Guest::Flush(Clock::time_point deadline) {
    if (stage_ == Stage::Seated) link_->Flush(deadline);
}

// `words` must not be empty. A command with the wrong number of words is treated as an ordinary
// line, which is kept during a login and dropped when idle.
void Guest::Send(Words words) {
    const std::string& name = words.front();
    if (name == "VT_LISTE_SERVEURS") {
        ListGames();
    } else if (name == "VT_CLIENT" && words.size() == 2) {
        Choose(words[1]);
    } else if (name == "VT_CLIENT_PRET" && words.size() == 2) {
        Join({.address = chosenAddress_, .god = words[1], .password = RandomToken(), .discovered = true});
    } else if (name == "VT_INTERNET" && words.size() == 5) {
        Join({words[1], words[2], words[3], words[4]});
    } else if (stage_ == Stage::Seated) {
        Ship(std::move(words));
    } else if (stage_ != Stage::Idle) {
        unsent_.push_back(std::move(words));
    }
}

void Guest::Poll() {
    // Checked once for the whole batch: with 15 lines waiting, 16 answers can still bring the
    // inbox to 31.
    if (discovery_ && inbox_.size() < MaxLinesWaiting) {
        for (const Announcement& game : ReadAnswers(*discovery_)) {
            std::erase_if(games_, [&](const Announcement& known) { return known.address == game.address; });
            if (games_.size() < MaxGames) games_.push_back(game);
            Announce(game);
        }
    }
    if (link_) link_->Push();
    // `link_` is tested on each pass because `Take` may end the session, and the size limit is
    // chosen anew because a welcome may just have seated us.
    while (link_ && inbox_.size() < MaxLinesWaiting) {
        std::optional<Frame> frame = link_->Receive(stage_ == Stage::Seated ? MaxHostFrame : MaxLoginFrame);
        if (!frame) break;
        Take(std::move(*frame));
    }
    // Also reports a link that `Take` closed over an unexpected frame. The login timeout no longer
    // applies once seated.
    if (link_ && (!link_->IsOpen() || (stage_ != Stage::Seated && link_->Age() > config_.loginTimeout)))
        End("VT_CLOSED");
}

// Finding a game

void Guest::ListGames() {
    if (!chosenAddress_.empty()) return;
    if (!discovery_) discovery_ = OpenDatagrams(config_.listenAddress, 0);
    if (discovery_) CallHosts(*discovery_, config_.discoveryAddress, config_.port);
}

// The game remembers the last announcement as the place to come back to.
void Guest::Choose(const std::string& address) {
    chosenAddress_ = address;
    discovery_.reset();
    // Announcements still waiting would reach the game after the choice, so they go, and the
    // chosen one is put last.
    std::erase_if(inbox_, [](const Frame& line) { return line.words.front() == "VT_SERVEUR_LOCAL"; });
    const auto chosen = std::ranges::find(games_, address, &Announcement::address);
    if (chosen != games_.end()) Announce(*chosen);
}

void Guest::Announce(const Announcement& game) {
    inbox_.push_back({.words = {"VT_SERVEUR_LOCAL", game.address, game.game}});
}

// Logging in. Each attempt has a connection of its own, so none stays open while a player types.

void Guest::Join(Login login) {
    login_ = std::move(login);
    // Lines kept for an earlier attempt must not reach this host.
    unsent_.clear();
    if (config_.loopbackOnly && !IsLoopback(login_.address)) return End("VT_CLOSED");
    link_.emplace(Connect(login_.address, config_.port), config_.silenceTimeout);
    stage_ = Stage::AwaitingChallenge;
}

void Guest::Take(Frame frame) {
    if (frame.kind == FrameKind::Refused) {
        End(login_.discovered ? "VT_NOM_REFUSE" : "BadLogin");
    } else if (stage_ == Stage::AwaitingChallenge && frame.Is(FrameKind::Challenge, 4)) {
        AnswerChallenge(frame);
    } else if (stage_ == Stage::AwaitingWelcome && frame.Is(FrameKind::Welcome, 0)) {
        TakeSeat();
    } else if (stage_ == Stage::Seated && IsWellFormed(frame, Side::Host, login_.game)) {
        inbox_.push_back(std::move(frame));
    } else {
        link_->Close();
    }
}

void Guest::AnswerChallenge(const Frame& challenge) {
    const std::string& game = challenge.words[1];
    if (challenge.words[0] != Protocol || !IsName(game)) return link_->Close();
    // The password itself is not sent, only the public key and signature made from it.
    const Proof proof = Prove(login_.password, challenge.words[2], login_.god, challenge.words[3]);
    link_->Send({FrameKind::Login,
                 {login_.discovered ? game : login_.game, login_.god, proof.publicKey, proof.signature}});
    // Only after the login is sent, since that carries the name the player gave. From here on,
    // lines are packed and checked against the host's name.
    login_.game = game;
    stage_ = Stage::AwaitingWelcome;
}

void Guest::TakeSeat() {
    stage_ = Stage::Seated;
    // The game has not seen this random password, so it is told before the copy here is cleared.
    if (login_.discovered) inbox_.push_back({.words = {"NextPassword", login_.password}});
    login_.password.clear();
    for (Words& words : std::exchange(unsent_, {})) Ship(std::move(words));
}

void Guest::Ship(Words words) {
    if (const auto line = Pack(std::move(words), Side::Client, login_.game, config_.exchangeFolder))
        link_->Send(*line);
}

// `chosenAddress_` is kept, so `VT_CLIENT_PRET` can try the same host again.
void Guest::End(std::string_view news) {
    inbox_.push_back({.words = {std::string(news)}});
    link_.reset();
    login_ = {};
    stage_ = Stage::Idle;
}

}  // namespace vanteris::zelm
