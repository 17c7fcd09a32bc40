/*
 * Links network names to seats and gods, and derives from both whether a player is still in the
 * game.
 */
#include "net/seats.h"

#include "base/text.h"
#include "state/partie.h"
#include "state/reseau.h"

namespace vanteris {

bool Seat::IsHost() const { return player == HostPlayerName; }

Seat* FindSeat(std::string_view player) {
    const auto seat = std::ranges::find_if(
        seating.seats, [=](const Seat& candidate) { return EqualsIgnoringCase(candidate.player, player); });
    return seat == seating.seats.end() ? nullptr : &*seat;
}

Dieu* GodOfPlayer(Partie& partie, std::string_view player) {
    return partie.pLDieux.FindIf([=](const Dieu& dieu) {
        // Without the test for an empty name, it would match a player's god whose szIdZELM is
        // empty.
        return dieu.iTypeDieu == DieuJoueur && !player.empty() && EqualsIgnoringCase(dieu.szIdZELM, player);
    });
}

bool IsInGame(const Seat& seat, Partie& partie) {
    const Dieu* dieu = GodOfPlayer(partie, seat.player);
    return !seat.beaten && dieu && !dieu->bElimine;
}

}  // namespace vanteris
