#pragma once

// How network messages reach the screens: inside the poll of whichever is running.

namespace vanteris {

class Ecran;

// Moves the network's traffic, and acts on none of it. Called at every poll, and all through a text entry.
inline void (*ServiceNetworkHook)() = nullptr;
// Handles one waiting message, and tells whether there was one. It may open popups on the screen.
inline bool (*HandleNetworkMessageHook)(Ecran& screen) = nullptr;

// The message that the last poll handled, or -1. The handler sets it.
inline int iMsgReseau = -1;

}  // namespace vanteris
