/*
 * Takes window messages one at a time during long work. Every message taken passes through
 * `MainWindowProc`, which tracks activation and the mouse; the pump then drops it, save for what
 * it records in the pending flags and `EscapePressed`.
 */
#include "base/pump.h"

#include <utility>

namespace vanteris {

using platform::Message;

bool WindowActive = true;
bool WindowMinimized = false;
Message LastMouseMessage;
bool EscapePressed = false;
bool PendingClose = false;
bool PumpHeld = false;
std::optional<Message> PendingButtonUp;

void MainWindowProc(const Message& message) {
    if (message.IsMouse()) LastMouseMessage = message;
    if (message.number != platform::MsgActivate) return;
    // The low 16 bits tell activation, the rest minimizing: 0x10000 reads as inactive and
    // minimized.
    WindowActive = (message.first & 0xFFFF) != 0;
    WindowMinimized = (message.first >> 16) != 0;
}

std::optional<Message> TakeMessage() {
    const std::optional<Message> message = platform::GetMessage();
    if (message) MainWindowProc(*message);
    return message;
}

bool PumpOneMessage() {
    // Comes before the check of `PumpHeld`, so the network is served even while window messages
    // are held.
    if (PumpNetworkHook) PumpNetworkHook();
    if (PumpHeld) return false;
    const std::optional<Message> message = TakeMessage();
    if (!message) return false;
    if (message->IsCloseRequest()) PendingClose = true;
    if (message->number == platform::MsgCharacter && message->first == platform::KeyEscape)
        EscapePressed = true;
    if (message->number == platform::MsgLeftUp) PendingButtonUp = message;
    return true;
}

void RepostPendingMessages() {
    // Each exchange empties its slot, so a message is posted back once.
    if (const auto release = std::exchange(PendingButtonUp, std::nullopt)) platform::PostMessage(*release);
    if (std::exchange(PendingClose, false)) platform::PostMessage({platform::MsgClose});
}

}  // namespace vanteris
