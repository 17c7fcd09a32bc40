#pragma once

// What a power costs, in flux. Pricing is safe whatever the action holds: a rule whose target is missing
// falls back on the power's base cost, or on 0. No cost is negative.

namespace vanteris {

struct Action;
struct Dieu;
struct Partie;
struct Pouvoir;

// `power` chooses the rule; the base cost is that of the action's own `iIdPouvoir`. Two rules leave a trace:
// the divine flux names itself in an action that names no power, and the barrier creates a missing chaos god.
int ifnPouvCout(int power, const Dieu& user, Partie& partie, Action& action);

// The price of a purchase, or the cost of a use for the god that the action names. Anything else is free.
int ifnCoutAction(const Action& action, Partie& partie);

// For those who price many uses: the same as `ifnCoutAction` once the power and its user have been found.
int CostOfUse(const Pouvoir& pouvoir, const Dieu& user, Partie& partie, const Action& action);
// Whether all the uses of the power by one god at one level cost the same.
bool HasFlatCost(int power);

}  // namespace vanteris
