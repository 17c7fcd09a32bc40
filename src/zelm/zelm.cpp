/*
 * Holds the one machine and its callback, and passes calls on while there is a machine.
 */
#include "zelm/zelm.h"

#include "zelm/machine.h"

namespace vanteris::zelm {
namespace {

std::optional<Machine> machine;
MessageCallback callback = nullptr;

}  // namespace

void ZELMWinMainActiveX(Config config, MessageCallback onMessage) {
    // A former machine is destroyed before the new one is built.
    machine.emplace(std::move(config));
    callback = onMessage;
}

void EndZelmMachine() { machine.reset(); }

void ZelmSendMessage(std::string_view line) {
    if (machine) machine->Send(line);
}

std::string ZelmWritable() { return machine ? machine->ExchangeFolder() : ""; }

void ZelmPoll() {
    if (machine) machine->Poll();
}

void ZelmDeliver() {
    // Without a machine there is no line, so the callback is not touched.
    if (const auto line = machine ? machine->Deliver() : std::nullopt) callback(*line);
}

}  // namespace vanteris::zelm
