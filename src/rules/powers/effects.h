#pragma once

// What powers do. An action may come from a file or a peer: one that names a missing target changes nothing.

namespace vanteris {

struct Action;
struct Dieu;
struct Partie;

// Applies the power and journals the action, which the effect may first complete. The caller charges the
// cost. Only the creation of a god runs without a user; it replaces the god of that number, so a pointer to
// that god does not outlive the call.
//
// The result is 0, except for:
// - the creation or copy of a bubble, node or population, the mirror image and the war projection: the new
//   number, or -1 when nothing was made;
// - the heritage: its amount; the power drain: the power gained; the replications: the flux refunded;
// - the divine flux: 1 when it reached a place without a shield or emptied a god.
int fnPouvUtilise(int power, Dieu* user, Partie& partie, Action& action);

// A conversion and a transfer of mana say what two reserves end up at, in `iParam1` and `iParam2`. Their
// orders say by how much these change, because the host's may differ by then. This turns such an order back
// into a use.
void RebaseTransfer(Dieu& user, Partie& partie, Action& order);

// What a permanent power does each turn. The action holds the path of the place that carries it.
void fnPouvPermTour(int power, Partie& partie, const Action& action);

}  // namespace vanteris
