#pragma once

#include <memory>

#include "zelm/config.h"
#include "zelm/parcels.h"

namespace vanteris::zelm {

class Guest;
class Hub;

// One player's end of the network. It is a client until the game announces itself as a host. It knows lines
// and files, and nothing of the game's state. Its first line is always "LocalIP".
class Machine {
public:
    explicit Machine(Config config);
    // Waits a moment for the unsent lines to leave, FlushTimeout at most in all, whatever the peers do.
    ~Machine();

    const std::string& ExchangeFolder() const { return config_.exchangeFolder; }
    // The one that it listens on, once it hosts.
    std::uint16_t Port() const;

    // The files that the line names are read now.
    void Send(std::string_view line);
    // Moves the traffic.
    void Poll();
    // The oldest waiting line. The files that it names are written now.
    std::optional<std::string> Deliver();

private:
    void TellAddress();
    void Host(const std::string& game, const std::string& god);

    Config config_;
    Inbox inbox_;
    std::unique_ptr<Guest> guest_;
    std::unique_ptr<Hub> hub_;
};

}  // namespace vanteris::zelm
