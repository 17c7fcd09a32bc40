/*
 * Hands the game's lines to a guest at first, and to a hub once VT_SERVER has opened one; Deliver
 * gives the waiting lines to the game. Guest and hub share one inbox, so lines already in it
 * survive the change. Both refer to config_ and inbox_, which must therefore stay declared before
 * them.
 */
#include "zelm/machine.h"

#include "zelm/guest.h"
#include "zelm/hub.h"

namespace vanteris::zelm {

Machine::Machine(Config config)
    : config_(std::move(config)), guest_(std::make_unique<Guest>(config_, inbox_)) {
    TellAddress();
}

// One deadline for every connection, so that neither what the peers do nor their number makes the end longer.
Machine::~Machine() {
    const Clock::time_point deadline = Clock::now() + FlushTimeout;
    if (hub_) hub_->Flush(deadline);
    guest_->Flush(deadline);
}

std::uint16_t Machine::Port() const { return hub_ ? hub_->Port() : config_.port; }

void Machine::Send(std::string_view line) {
    Words words = ParseLine(line);
    if (words.front() == "IP") return TellAddress();
    if (words.front() == "VT_SERVER" && words.size() == 3) return Host(words[1], words[2]);
    hub_ ? hub_->Send(std::move(words)) : guest_->Send(std::move(words));
}

void Machine::Poll() { hub_ ? hub_->Poll() : guest_->Poll(); }

std::optional<std::string> Machine::Deliver() {
    while (!inbox_.empty()) {
        const Frame line = std::move(inbox_.front());
        inbox_.pop_front();
        if (hub_ && hub_->Relay(line)) continue;
        // Done before the line is handed over, so that the game finds the files that it names.
        Unpack(line, config_.exchangeFolder);
        return MakeLine(line.words);
    }
    return std::nullopt;
}

void Machine::TellAddress() {
    inbox_.push_back({.words = {"LocalIP", ReachableAddress(config_.listenAddress)}});
}

void Machine::Host(const std::string& game, const std::string& god) {
    if (hub_) hub_->Flush(Clock::now() + FlushTimeout);
    // The old hub must give up its port before Listen asks for it again.
    hub_.reset();
    if (auto listener = IsName(game) ? Listen(config_.listenAddress, config_.port) : nullptr) {
        hub_ = std::make_unique<Hub>(config_, std::move(listener), game, god, inbox_);
    } else {
        // A bad name ends here like a failed Listen, and the machine is a client again.
        inbox_.push_back({.words = {"VT_CLOSED"}});
    }
}

}  // namespace vanteris::zelm
