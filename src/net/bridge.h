#pragma once

// The only code that touches the network machine. See docs/network.md.

#include <string>
#include <string_view>

namespace vanteris {

// Where this machine can be reached, once a connection has been started.
inline std::string szAdresseLocale;
inline bool bReseauDemarre = false;
// Unless the settings file names addresses, the game stays on the loopback interface. Only the player's own
// executable sets this, so that no tool and no test ever speaks on a real network.
inline bool bReseauOuvert = false;

// Ends a running connection, starts another and sets the phase to `PhaseAucune`. A failure is shown in a box.
bool fnDemarreReseau();
// Sends what is still unsent and ends the connection, if there is one. Waiting messages are dropped.
void ifnArreteReseau();

// Tells the player that the network cannot be used.
void ShowNetworkFailure();

// Moves the traffic, and acts on none of it.
void ServiceNetwork();
// The same for the message pump, which runs far too often to ask the sockets each time.
void ServiceNetworkAtTimes();
// Has the machine put its next message, if any, on the stack, provided that the stack is empty.
void FetchNetworkMessage();
// Without a connection the line is dropped.
void ZelmSend(std::string_view line);

// Drops the quotes and turns '/' into '\'.
std::string fnCheminDepuisReseau(std::string_view path);

}  // namespace vanteris
