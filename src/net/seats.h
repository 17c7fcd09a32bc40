#pragma once

// What the host knows of its players.

#include <string>
#include <string_view>
#include <vector>

namespace vanteris {

struct Dieu;
struct Partie;

struct Seat {
    int iIdDieu = -1;
    int iNumBulle = -1;
    std::string player;  // the network name
    std::string godName;
    bool confirmed = false;  // it has loaded the game's parameters

    bool absent = false;         // cut off: its god passes
    bool returning = false;      // back, and waiting for the next turn to begin
    bool beaten = false;         // it has lost, and knows it
    bool created = false;        // its orders have held its god's creation
    bool bOrdresRecus = false;   // it has done what this stage awaits
    int orderCount = 0;          // in this turn
    std::string unreadMessages;  // until it acknowledges them

    bool IsHost() const;
};

enum class HostStage { Lobby, Orders, Resolution, Results };

struct Seating {
    std::vector<Seat> seats;  // by god number
    HostStage stage = HostStage::Lobby;
    int resolvedTurn = 0;  // the turn counter when the last resolution began
};
inline Seating seating;

Seat* FindSeat(std::string_view player);
// The god that a player plays, or null. Copies of a god carry its player's name too, and are not it.
Dieu* GodOfPlayer(Partie& partie, std::string_view player);
// Its god has not lost, whether the player is there or not.
bool IsInGame(const Seat& seat, Partie& partie);

// Writes the seat's DEBUT file, and sends it with the game's parameters.
void fnEnvoiDebutPartie(const Seat& seat, const Partie& partie);
// A player who was cut off is served at once, or when the next turn begins.
void WelcomeBack(Seat& seat, Partie& partie);

}  // namespace vanteris
