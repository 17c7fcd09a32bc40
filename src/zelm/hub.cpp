/*
 * Runs the host's end of a game's network. A new connection gets a challenge, and the right answer
 * turns it into a seat with a player name. What a seated client sends is checked, marked with its
 * seat's name and left in the inbox shared with the machine; Relay takes chat between clients out
 * again and forwards it. Lines of the host's own game go through Send to the seat that they name.
 * Once the game has started, a seat with a god number outlives its link, so its god can come back
 * to it.
 */
#include "zelm/hub.h"

#include <algorithm>

#include "base/text.h"
#include "zelm/discovery.h"
#include "zelm/password.h"

namespace vanteris::zelm {
namespace {

constexpr std::size_t MaxCallers = 32;
// A client with so many lines waiting for the game is not read from.
constexpr int MaxLinesWaiting = 8;
// Logging in costs a line or two, so with so many waiting nobody is let in: the players' would never get
// through.
constexpr std::size_t MaxLinesForLogin = 2 * MaxLinesWaiting * Hub::MaxClients;
// Beyond this, what other players send to a client is dropped, or they could have it cut off.
constexpr std::size_t MaxRelayBacklog = 32 << 20;

// The first character of a chat line.
constexpr std::string_view OpeningCodes = "02";
constexpr std::string_view ClosingCodes = "1457";
constexpr std::string_view LeftCode = "5";

bool HasCode(std::string_view text, std::string_view codes) { return text.find_first_of(codes) == 0; }

// Send writes at once, before Close throws the queue away; what the stream does not take by then
// is lost.
void Refuse(Link& link) {
    link.Send({FrameKind::Refused});
    link.Close();
}

}  // namespace

// Members are set up in the order of their declaration, so listener_ must stay declared before
// discovery_, for which Port() asks it.
Hub::Hub(const Config& config, std::unique_ptr<Listener> listener, std::string game, std::string hostGod,
         Inbox& inbox)
    : config_(config),
      inbox_(inbox),
      game_(std::move(game)),
      hostGod_(std::move(hostGod)),
      salt_(RandomToken()),
      listener_(std::move(listener)),
      discovery_(OpenDatagrams(config.listenAddress, Port())) {}

void Hub::Flush(Clock::time_point deadline) {
    for (Seat& seat : seats_) {
        if (seat.link) seat.link->Flush(deadline);
    }
}

void Hub::Poll() {
    if (discovery_) AnswerCalls(*discovery_, game_);
    for (Seat& seat : seats_) Serve(seat);
    ForgetUnkeptSeats();
    AcceptCallers();
    for (Caller& caller : callers_) Serve(caller);
    // An admitted caller's link has moved to its seat and counts as closed here, so it goes along
    // with the refused and the late.
    callers_.remove_if([](const Caller& caller) { return !caller.link.IsOpen(); });
}

// Logging in

void Hub::AcceptCallers() {
    for (std::size_t count = 0; count < MaxCallers; ++count) {
        std::unique_ptr<Stream> stream = listener_->Accept();
        if (!stream) return;
        if (callers_.size() == MaxCallers) callers_.pop_front();
        callers_.push_back({Link(std::move(stream), config_.silenceTimeout), RandomToken()});
        Caller& caller = callers_.back();
        caller.link.Send({FrameKind::Challenge, {std::string(Protocol), game_, salt_, caller.nonce}});
    }
}

void Hub::Serve(Caller& caller) {
    const std::optional<Frame> login =
        inbox_.size() < MaxLinesForLogin ? caller.link.Receive(MaxLoginFrame) : std::nullopt;
    if (!login) {
        if (caller.link.Age() > config_.loginTimeout) caller.link.Close();
        return;
    }
    Seat* seat = Admit(*login, caller.nonce);
    if (!seat) return Refuse(caller.link);
    seat->link = std::move(caller.link);
    // Until the line queued below has left through Relay, Send drops what the game addresses to
    // this seat.
    seat->announced = false;
    seat->link->Send({FrameKind::Welcome});
    inbox_.push_back({.words = {"VT_CLIENT_PRET", seat->name, seat->god}});
}

Hub::Seat* Hub::Admit(const Frame& login, std::string_view nonce) {
    if (!login.Is(FrameKind::Login, 4)) return nullptr;
    const std::string& god = login.words[1];
    const Proof proof{login.words[2], login.words[3]};
    if (!EqualsIgnoringCase(login.words[0], game_) || !Verify(proof, nonce)) return nullptr;

    const auto known =
        std::ranges::find_if(seats_, [&](const Seat& seat) { return EqualsIgnoringCase(seat.god, god); });
    if (known != seats_.end()) {
        // The key of the first login owns the god. Another key is refused before Drop, so it
        // cannot end the owner's connection.
        if (known->publicKey != proof.publicKey) return nullptr;
        // Its earlier connection may have died unnoticed.
        Drop(*known);
        // The seat keeps its name and god number. If it still had a link, Drop has queued
        // VT_ABANDON_DIEU, so the game hears of the departure before the return.
        return &*known;
    }
    if (!CanSeat(god)) return nullptr;
    // The count never goes back, so a name is not given twice: if Joueur1 of two is forgotten, the
    // next one is Joueur3, and lines still waiting for Joueur1 cannot reach him.
    return &seats_.emplace_back(Seat{Format("Joueur%d", ++seatsGiven_), god, proof.publicKey});
}

bool Hub::CanSeat(std::string_view god) const {
    return !started_ && seats_.size() < MaxClients && IsName(god) && !EqualsIgnoringCase(god, hostGod_) &&
           !EqualsIgnoringCase(god, "Tumul");
}

// From the clients

void Hub::Serve(Seat& seat) {
    if (!seat.link) return;
    seat.link->Push();
    // Lines queued by Take carry the seat's name as their second word. With 5 of them waiting, at
    // most 3 more are read in this round.
    auto waiting = std::ranges::count_if(
        inbox_, [&](const Frame& line) { return line.words.size() > 1 && line.words[1] == seat.name; });
    for (; waiting < MaxLinesWaiting; ++waiting) {
        std::optional<Frame> line = seat.link->Receive(MaxClientFrame);
        if (!line) break;
        if (!Take(seat, std::move(*line))) seat.link->Close();
    }
    if (!seat.link->IsOpen()) Drop(seat);
}

// False ends the connection.
bool Hub::Take(Seat& seat, Frame line) {
    if (!IsWellFormed(line, Side::Client, game_) || !OwnsFile(seat, line)) return false;
    const std::string name = line.words.front();
    if (name == "VT_SENDCHAT") {
        Chat(seat.name, line.words[2], line.words[3]);
        return true;
    }
    if (name == "VT_RECHARGER_DATA") {
        // A client that needs the whole game is served like one that comes back.
        line.words = {"VT_CLIENT_PRET", seat.name, seat.god};
    } else if (name == "VT_COMBAT_DIVIN") {
        // The client's first argument is overwritten here, while below the name is inserted:
        // VT_ORDRES_OK with a path becomes VT_ORDRES_OK, Joueur1, path.
        line.words[1] = seat.name;
    } else {
        line.words.insert(line.words.begin() + 1, seat.name);
    }
    inbox_.push_back(std::move(line));
    // The line is queued before its connection ends, so the game gets it ahead of Drop's
    // VT_ABANDON_DIEU.
    return name != "VT_ABANDON_DEBUT";
}

bool Hub::OwnsFile(const Seat& seat, const Frame& line) const {
    if (line.files.empty()) return true;
    const std::string& name = line.words.front();
    const std::string& path = line.words.back();
    // Builds the one path that this seat may write for this message, then compares it whole. God 3
    // may send ACTIONS_3_T12.SAV, since the 12 is taken from the path itself, but not
    // ACTIONS_4_T12.SAV. Before a god number is granted, no file passes.
    std::string own = Format("DEBUT_%d.TXT2", seat.godNumber);
    if (name == "VT_ORDRES_OK") own = Format("ACTIONS_%d_T%d.SAV", seat.godNumber, NumberAfter(path, "_T"));
    if (name == "VT_COMBAT_DIVIN")
        own = Format("COMBAT_D%d_A%d.SAV", seat.godNumber, NumberAfter(path, "_A"));
    return seat.godNumber > 0 && path == Format("ORVANE/%s/%s", game_, own);
}

// Between players

void Hub::Chat(const std::string& sender, const std::string& addressee, const std::string& text) {
    Seat* from = FindSeat(sender);
    Seat* to = FindSeat(addressee);
    if (sender == addressee || (!to && addressee != HostName)) return;
    if (to && !to->link) {
        if (!HasCode(text, OpeningCodes)) return;
        const Frame gone{.words = {"VT_CHAT", addressee, sender, std::string(LeftCode)}};
        // In the inbox, it would not count among its caller's waiting lines.
        return from ? Forward(*from, gone) : inbox_.push_back(gone);
    }
    // Both sides remember each other, so that Drop can tell the partners of whichever leaves. A 0
    // or 2 adds the names; a 1, 4, 5 or 7 removes them.
    for (const auto& [seat, partner] : {std::pair(from, &addressee), std::pair(to, &sender)}) {
        if (seat && HasCode(text, OpeningCodes)) seat->partners.insert(*partner);
        if (seat && HasCode(text, ClosingCodes)) seat->partners.erase(*partner);
    }
    Frame line{.words = {"VT_CHAT", sender, addressee, text}};
    // The host's files leave at once, and must not overtake the challenge that announces them.
    if (!from && to) return Forward(*to, line);
    inbox_.push_back(std::move(line));
}

bool Hub::Relay(const Frame& line) {
    if (Seat* seat = line.words.front() == "VT_CLIENT_PRET" ? FindSeat(line.words[1]) : nullptr)
        seat->announced = true;
    if (line.words.front() != "VT_CHAT" || line.words[2] == HostName) return false;
    if (Seat* seat = FindSeat(line.words[2])) Forward(*seat, line);
    return true;
}

void Hub::Forward(Seat& seat, const Frame& line) {
    if (seat.link && seat.link->Backlog() < MaxRelayBacklog) seat.link->Send(line);
}

// From the host's game

void Hub::Send(Words words) {
    const std::string name = words.front();
    if (name == "VT_SENDCHAT" && words.size() == 4) return Chat(std::string(HostName), words[2], words[3]);
    if (name == "VT_DEBUT_TOUR") {
        started_ = true;
        discovery_.reset();
    }
    Seat* seat = words.size() > 1 ? FindSeat(words[1]) : nullptr;
    if (!seat) return;
    words.erase(words.begin() + 1);
    // Noted before the link is looked at, so that a player who is away at that moment still has
    // his number, and with it his seat once the game has started.
    if (name == "VT_DEBUT_PARTIE" && words.size() > 1) seat->godNumber = NumberAfter(words[1], "/DEBUT_");
    // What was meant for an earlier connection would reach a player without a world.
    if (!seat->link || !seat->announced) return;

    if (name == "VT_NOM_REFUSE" || name == "BadLogin") return Refuse(*seat->link);
    const std::optional<Frame> line = Pack(std::move(words), Side::Host, game_, config_.exchangeFolder);
    if (!line) return;
    if (name == "VT_RESULTAT_COMBAT") return Forward(*seat, *line);
    seat->link->Send(*line);
}

// Seats

void Hub::Drop(Seat& seat) {
    if (!seat.link) return;
    seat.link.reset();
    // Walks a copy, because LeftCode is also a closing code and Chat erases the partner from the
    // seat's own set.
    for (const std::string& partner : std::set(seat.partners))
        Chat(seat.name, partner, std::string(LeftCode));
    seat.partners.clear();
    inbox_.push_back({.words = {"VT_ABANDON_DIEU", seat.name, seat.god}});
}

void Hub::ForgetUnkeptSeats() {
    seats_.remove_if([this](const Seat& seat) { return !seat.link && (!started_ || seat.godNumber < 0); });
}

Hub::Seat* Hub::FindSeat(std::string_view name) {
    const auto seat = std::ranges::find(seats_, name, &Seat::name);
    return seat == seats_.end() ? nullptr : &*seat;
}

}  // namespace vanteris::zelm
