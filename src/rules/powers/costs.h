#pragma once

// What a power costs, in flux. Pricing is safe whatever the action holds: a rule whose target is missing
// falls back on the power's base cost, or on 0. No cost is negative.

namespace vanteris {

struct Action;
struct Dieu;
struct Partie;

// `power` chooses the rule; the base cost is that of the action's own `iIdPouvoir`. Two rules leave a trace:
// the divine flux names itself in an action that names no power, and the barrier creates a missing chaos god.
int ifnPouvCout(int power, const Dieu& user, Partie& partie, Action& action);

// The price of a purchase, or the cost of a use for the god that the action names. Anything else is free.
int ifnCoutAction(const Action& action, Partie& partie);

}  // namespace vanteris
