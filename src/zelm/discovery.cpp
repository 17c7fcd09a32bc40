/*
 * Finds games by datagram: a client sends a fixed call, a host answers with a prefix and its
 * game's name, and the client collects the answers. Both sides build the expected text from the
 * same functions, so a change to either text must reach both.
 */
#include "zelm/discovery.h"

#include "base/text.h"
#include "zelm/frame.h"

namespace vanteris::zelm {
namespace {

// As long as any answer, so that a forged call gains nothing from being answered.
std::string Call() { return Format("%s?%s", Protocol, std::string(MaxNameLength, ' ')); }
std::string AnswerPrefix() { return Format("%s!", Protocol); }

// A flood must not keep the game's thread.
void ForSomeDatagrams(DatagramSocket& socket, auto handle) {
    // Datagrams that the handler rejects count too, so 16 stray ones use up a whole pass.
    for (int count = 0; count < 16; ++count) {
        const std::optional<Datagram> datagram = socket.Receive();
        if (!datagram) return;
        handle(*datagram);
    }
}

}  // namespace

void CallHosts(DatagramSocket& socket, const std::string& address, std::uint16_t port) {
    socket.Send({address, port, Call()});
}

void AnswerCalls(DatagramSocket& socket, std::string_view game) {
    ForSomeDatagrams(socket, [&](const Datagram& call) {
        // The padding must match as well, so a call cut short gets no answer.
        if (call.content == Call())
            socket.Send({call.address, call.port, AnswerPrefix() + std::string(game)});
    });
}

std::vector<Announcement> ReadAnswers(DatagramSocket& socket) {
    std::vector<Announcement> answers;
    ForSomeDatagrams(socket, [&](const Datagram& answer) {
        if (!answer.content.starts_with(AnswerPrefix())) return;
        const std::string game = answer.content.substr(AnswerPrefix().size());
        // The address is the datagram's own, not one stated in its content. A host that answers
        // twice is listed twice here.
        if (IsName(game)) answers.push_back({answer.address, game});
    });
    return answers;
}

}  // namespace vanteris::zelm
