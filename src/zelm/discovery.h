#pragma once

// A client calls out on the local network, and each host that has not started yet answers with its game's
// name.

#include "zelm/sockets.h"

namespace vanteris::zelm {

struct Announcement {
    std::string address;
    std::string game;
};

void CallHosts(DatagramSocket& socket, const std::string& address, std::uint16_t port);
void AnswerCalls(DatagramSocket& socket, std::string_view game);
std::vector<Announcement> ReadAnswers(DatagramSocket& socket);

}  // namespace vanteris::zelm
