/*
 * Runs several network machines in one thread by polling them in turn. Everything that waits, for
 * a line, a silence or a frame, goes through RunUntil, so all peers keep moving while one is
 * awaited. The peers sit in a list, so references handed out by Add and Join survive later
 * additions.
 */
#include "support/peers.h"

#include <optional>
#include <thread>

#include "base/files.h"
#include "base/text.h"
#include "zelm/sockets.h"

namespace vanteris::test {

using namespace std::chrono_literals;

Peer::Peer(Peers& peers, zelm::Config config)
    : machine(config), peers_(peers), folder_(config.exchangeFolder) {}

std::string Peer::NextWithin(zelm::Clock::duration patience) {
    std::optional<std::string> line;
    // Takes at most one line a round; a reminder is dropped and the wait goes on with the same
    // deadline.
    const auto heard = [&] {
        line = machine->Deliver();
        return line && !line->starts_with("VT_ORDRES_ATTENDUS");
    };
    return peers_.RunUntil(heard, patience) ? *line : "";
}

std::string Peer::Next() { return NextWithin(10s); }

// A line that does arrive is consumed, so after a false result Next will not return it.
bool Peer::IsQuiet() { return NextWithin(50ms).empty(); }

void Peer::Write(std::string_view path, ByteView content) const {
    // Packing the file as a message lets its path be resolved as that of a received one.
    zelm::Unpack({.words = {std::string(path)}, .files = {Bytes(content.begin(), content.end())}}, folder_);
}

std::optional<std::string> Peer::Read(std::string_view path) const {
    const std::optional<Bytes> content = FileReadAll(zelm::LocalPath(folder_, path));
    return content ? std::optional(std::string(AsText(*content))) : std::nullopt;
}

Peers::Peers(const GameFolder& folder) : root_(folder.Path()) {
    // Port 0 makes the system choose a free port, whose number all peers added later share through
    // config.
    config.port = zelm::Listen(config.listenAddress, 0)->Port();
}

Peer& Peers::Add() {
    config.exchangeFolder = Format("%s\\PEER%d\\", root_, peers_.size());
    Peer& peer = peers_.emplace_back(*this, config);
    peer.machine->Deliver();
    return peer;
}

Peer& Peers::Join(std::string_view god, std::string_view password) {
    Peer& peer = Add();
    peer.Send(Format(R"( __VT_INTERNET "127.0.0.1" "alpha" "%s" "%s")", god, password));
    return peer;
}

bool Peers::RunUntil(const std::function<bool()>& done, zelm::Clock::duration patience) {
    const auto deadline = zelm::Clock::now() + patience;
    // However slow the machine, a short wait gives every line the time to make a few hops.
    for (int round = 0; round < 10 || zelm::Clock::now() < deadline; ++round) {
        for (Peer& peer : peers_) {
            // A peer that has hung up stays in the list without a machine.
            if (peer.machine) peer.machine->Poll();
        }
        if (also) also();
        if (done()) return true;
        std::this_thread::sleep_for(100us);
    }
    return false;
}

zelm::Frame Peers::AwaitFrame(zelm::Link& link) {
    std::optional<zelm::Frame> frame;
    // The link is not among the peers, so the condition itself has to push and read it each round.
    RunUntil([&] {
        link.Push();
        frame = link.Receive(zelm::MaxHostFrame);
        return frame || !link.IsOpen();
    });
    return frame.value_or(zelm::Frame{zelm::FrameKind::Alive});
}

}  // namespace vanteris::test
