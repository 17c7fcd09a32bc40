#pragma once

// The program's one machine, as the game calls it. Without a running machine nothing happens.

#include "zelm/config.h"
#include "zelm/lines.h"

namespace vanteris::zelm {

using MessageCallback = void (*)(std::string_view line);

// Starts a machine, in place of any other.
void ZELMWinMainActiveX(Config config, MessageCallback onMessage);
void EndZelmMachine();
void ZelmSendMessage(std::string_view line);
// The exchange folder, with its final separator.
std::string ZelmWritable();

void ZelmPoll();
// Gives the callback the oldest waiting line, if there is one. Nothing else ever calls it.
void ZelmDeliver();

}  // namespace vanteris::zelm
