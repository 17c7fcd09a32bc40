/*
 * Scores, prices and carries out actions, charging purchases and uses to the god's flux. A robot's
 * candidates are first filtered into a ranking keyed by score, cost and a random draw; the best
 * entry is then taken off both lists and executed. Only the action's number ties the two lists
 * together, so candidates must keep their numbers between ranking and playing.
 */
#include "rules/execution.h"

#include "base/random.h"
#include "base/saturate.h"
#include "rules/powers/costs.h"
#include "rules/powers/effects.h"
#include "state/partie.h"

namespace vanteris {
namespace {

// With 4, 7 and 9 listed and only 7 known to the god, the score is -2. Lower plays first, so more
// unknown powers bring the action forward.
int ifnScorePrerequis(const Dieu& dieu, const Pouvoir& pouvoir) {
    const auto unknown = [&](int power) { return !dieu.pLIdPouv.Contains(power); };
    return -static_cast<int>(std::ranges::count_if(pouvoir.pLIdRequerants, unknown));
}

int Charge(Dieu& dieu, const Action& action, Partie& partie) {
    const int cost = ifnCoutAction(action, partie);
    dieu.iFluxDivin = SatSub(dieu.iFluxDivin, cost);
    return cost;
}

int ifnExecuteAchat(Dieu& dieu, const Action& action, Partie& partie) {
    if (partie.pLPouvoirs.Find(action.iIdPouvoir)) dieu.pLIdPouv.Add(action.iIdPouvoir);
    return Charge(dieu, action, partie);
}

int ifnExecuteUsage(Dieu& dieu, Action& action, Partie& partie) {
    fnPouvUtilise(action.iIdPouvoir, &dieu, partie, action);
    return Charge(dieu, action, partie);
}

// An unknown heir leaves the god in the game with all its places.
void HandOver(Dieu& dieu, const Action& action, Partie& partie) {
    if (!partie.pLDieux.Find(action.iIdDieuCible)) return;
    fnRemplaceDieu(action.iIdDieu, action.iIdDieuCible, partie);
    dieu.bElimine = 1;
}

}  // namespace

int ifnScoreAction(const Dieu& dieu, const Action& action, const Partie& partie) {
    if (action.cClasse != ActionAchat && action.cClasse != ActionPouvoirsRequerants) return 0;
    const Pouvoir* pouvoir = partie.pLPouvoirs.Find(action.iIdPouvoir);
    if (!pouvoir) return 0;
    return action.cClasse == ActionAchat ? pouvoir->iCoutAchat : ifnScorePrerequis(dieu, *pouvoir);
}

int ifnExecuteAction(Dieu& dieu, Action& action, Partie& partie) {
    switch (action.cClasse) {
        case ActionAchat: return ifnExecuteAchat(dieu, action, partie);
        case ActionPouvoir: return ifnExecuteUsage(dieu, action, partie);
        case ActionCession: HandOver(dieu, action, partie); return 0;
        default: return 0;
    }
}

// Each level is tested by its own owner, so a town passes even when the people it belongs to is
// another god's.
void fnRemplaceDieu(int iIdAncien, int iIdNouveau, Partie& partie) {
    const auto pass = [=](Site& site) {
        const bool passes = site.iIdDieu == iIdAncien;
        if (passes) site.iIdDieu = iIdNouveau;
        return passes;
    };
    const auto passPeople = [&](Communaute& people) {
        if (pass(people)) ifnRechFoiDieu(people.pLFoi, iIdNouveau);
    };
    for (Bulle& bulle : partie.pLBulles) {
        pass(bulle);
        for (Node& node : bulle.pLNodes) {
            pass(node);
            for (Pop& pop : node.pLPop) {
                passPeople(pop);
                for (Ville& ville : pop.pLVilles) passPeople(ville);
            }
        }
    }
}

ListeTri fnRobotNoteCandidats(const Dieu& dieu, Partie& partie, const RecordList<Action>& candidates) {
    ListeTri ranking;
    for (const Action& candidate : candidates) {
        IdleTick(Pump::Yes);
        const int cost = ifnCoutAction(candidate, partie);
        // The cost must stay strictly below what the flux holds above the sleep threshold: with a
        // flux of 100 and a threshold of 20, 79 is kept and 80 is not.
        if (cost >= SatSub(dieu.iFluxDivin, dieu.iSeuilSommeil)) continue;
        fnAjouteTri(ranking, ifnScoreAction(dieu, candidate, partie), cost, Rand() % 100, candidate.iIdent);
    }
    return ranking;
}

const Action* BestCandidate(const RecordList<Action>& candidates, const ListeTri& ranking) {
    const Tri* best = ranking.At(1, OrdreTri::Croissant);
    return best ? candidates.Find(best->iIdent) : nullptr;
}

// Prices the action afresh, because the flux may have dropped since the ranking was made. The
// sleep threshold is not looked at again.
bool ifnRobotPeutJouer(Partie& partie, const Dieu& dieu, const RecordList<Action>& candidates,
                       const ListeTri& ranking) {
    const Action* best = BestCandidate(candidates, ranking);
    return best && dieu.iFluxDivin >= ifnCoutAction(*best, partie);
}

int ifnRobotJoueMeilleure(Dieu& dieu, Partie& partie, RecordList<Action>& candidates, ListeTri& ranking) {
    const Action* best = BestCandidate(candidates, ranking);
    if (!best) return 0;
    // A copy, since the removals below take the original out of its list and the effect may alter
    // the action.
    Action played = *best;
    fnSupprimeTri(ranking, played.iIdent);
    fnSupprimeAction(candidates, played.iIdent);
    // Under its number among the candidates, it would overwrite another entry of its target's journal.
    played.iIdent = -1;
    return ifnExecuteAction(dieu, played, partie);
}

}  // namespace vanteris
