#pragma once

// Keeps the window answering during long work. What the screen must not miss is put by for its next poll.

#include <optional>

#include "platform/messages.h"

namespace vanteris {

// As the last activation message had it.
extern bool WindowActive;
extern bool WindowMinimized;

// The last mouse message that anybody took: where the mouse is.
extern platform::Message LastMouseMessage;

// Set by the pump, cleared by whoever acts on them.
extern bool EscapePressed;
extern bool PendingClose;
extern std::optional<platform::Message> PendingButtonUp;

// The window's own part in a message. It never closes itself: quitting is the screens' business.
void MainWindowProc(const platform::Message& message);
// The next message, if one is waiting, once the window has seen it.
std::optional<platform::Message> TakeMessage();

// Hook: keeps the connections of a network game alive.
inline void (*PumpNetworkHook)() = nullptr;

// Handles at most one message, and tells whether there was one.
bool PumpOneMessage();
// Puts the button release and the close request that the pump took back in the queue. A poll starts with it.
void RepostPendingMessages();

// While set, the pump leaves the window's messages in their queue.
extern bool PumpHeld;

}  // namespace vanteris
