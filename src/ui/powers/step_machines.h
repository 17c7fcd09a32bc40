#pragma once

namespace vanteris {

struct Action;
struct Dieu;
struct Partie;

// Runs one step, counted from 1, of the machine that gathers what a power needs into the action. Gives the
// step to run next, the same while it waits, or else `EtapeAppliquer` or `EtapeAnnulee`.
int ifnPouvEtape(int power, int step, const Dieu& user, Partie& partie, Action& action);

}  // namespace vanteris
