#pragma once

// Ranking and playing actions: what the robot gods, the grants and the host's orders phase share.

#include "base/record_list.h"
#include "base/sort_list.h"

namespace vanteris {

struct Action;
struct Dieu;
struct Partie;

// Lower is played first. A purchase scores its price; an `ActionPouvoirsRequerants` minus the number of
// powers, unknown to the god, that require its power; anything else 0.
int ifnScoreAction(const Dieu& dieu, const Action& action, const Partie& partie);

// Carries out a purchase, a use or a hand-over, affordable or not, and returns the flux charged. A use is
// priced after its effect, as the effect left the action.
int ifnExecuteAction(Dieu& dieu, Action& action, Partie& partie);

// Gives every place of one god to another.
void fnRemplaceDieu(int iIdAncien, int iIdNouveau, Partie& partie);

// The numbers of the candidates that the god can pay without falling asleep, keyed by score, cost and a draw.
ListeTri fnRobotNoteCandidats(const Dieu& dieu, Partie& partie, const RecordList<Action>& candidates);
// The candidate that would be played next, or null.
const Action* BestCandidate(const RecordList<Action>& candidates, const ListeTri& ranking);
// Whether the god's flux covers the best candidate.
bool ifnRobotPeutJouer(Partie& partie, const Dieu& dieu, const RecordList<Action>& candidates,
                       const ListeTri& ranking);
// Executes the best candidate, if any, and takes it off both lists. Returns the flux charged.
int ifnRobotJoueMeilleure(Dieu& dieu, Partie& partie, RecordList<Action>& candidates, ListeTri& ranking);

}  // namespace vanteris
