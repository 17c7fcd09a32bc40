#pragma once

// Actions that come from another player are checked before the rules see them.

namespace vanteris {

struct Action;
struct Partie;
struct Seat;

// Ends the texts and bounds the ranks. False for an action that no player's game could have made, and for the
// creation of a god.
bool MakeSafe(Action& action);

// Whether the seat's player may give this order, which is then made safe and marked as its own. The seat
// learns from it that its god has been created, or has lost.
bool AcceptOrder(Action& order, Seat& seat, Partie& partie);

}  // namespace vanteris
