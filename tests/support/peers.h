#pragma once

// Network machines in one process, on the loopback interface and a port of their own.

#include <functional>
#include <list>

#include "support/game_folder.h"
#include "zelm/link.h"
#include "zelm/machine.h"

namespace vanteris::test {

class Peers;

// A machine, with the test in the role of its game. Paths are those of messages.
class Peer {
public:
    Peer(Peers& peers, zelm::Config config);

    void Send(std::string_view line) { machine->Send(line); }
    // Empty when nothing comes in ten seconds. Reminders are skipped.
    std::string Next();
    // Nothing comes for a moment.
    bool IsQuiet();

    void Write(std::string_view path, ByteView content) const;
    void Write(std::string_view path, std::string_view content) const { Write(path, AsBytes(content)); }
    std::optional<std::string> Read(std::string_view path) const;

    // Reset it to hang up.
    std::optional<zelm::Machine> machine;

private:
    std::string NextWithin(zelm::Clock::duration patience);

    Peers& peers_;
    std::string folder_;
};

class Peers {
public:
    explicit Peers(const GameFolder& folder);

    // Its first line has been taken.
    Peer& Add();
    // One that has asked to join the game "Alpha" by address.
    Peer& Join(std::string_view god, std::string_view password = "secret");
    // Moves everybody's traffic until the condition holds; false when it never does.
    bool RunUntil(const std::function<bool()>& done,
                  zelm::Clock::duration patience = std::chrono::seconds(10));
    // The next frame that a link of the test's own receives, moving everybody's traffic meanwhile; an Alive
    // frame when none comes or the link closes.
    zelm::Frame AwaitFrame(zelm::Link& link);

    // For the peers added from now on.
    zelm::Config config;
    // Runs with the peers.
    std::function<void()> also;

private:
    std::string root_;
    std::list<Peer> peers_;
};

}  // namespace vanteris::test
