#include "rules/robots/robots.h"

#include "platform/system.h"
#include "rules/execution.h"
#include "rules/powers/costs.h"
#include "rules/robots/choice.h"
#include "state/partie.h"

namespace vanteris {
namespace {

// By difficulty level, from 1.
constexpr std::array aiMaxActionsRobot = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
// Shared by the gods that play in one turn, which is half of them.
constexpr std::uint32_t MillisecondsPerTurn = 10000;

bool PlaysThisTurn(const Dieu& dieu, const Partie& partie) {
    return dieu.iTypeDieu != DieuJoueur && !dieu.bElimine && !dieu.bEndormi &&
           (std::int64_t{dieu.iIdent} + partie.iCptTour) % 2 == 0;
}

// The gods that powers make know no such limit.
bool HasPlayedEnough(const Dieu& dieu, const Partie& partie, int played) {
    const int level = std::clamp<int>(partie.iNiveau, 1, aiMaxActionsRobot.size());
    return (dieu.iTypeDieu == DieuRobot || dieu.iTypeDieu == DieuTumul) &&
           played >= aiMaxActionsRobot[level - 1];
}

// Whether the robot could also pay for what it ranked next, which is its reason to go on.
bool PlayBest(Dieu& dieu, Partie& partie, std::span<const Candidate> candidates) {
    const auto [best, next] = ChooseCandidate(dieu, partie, candidates);
    if (!best) return false;
    Action action = ActionOf(*best, dieu);
    ifnExecuteAction(dieu, action, partie);
    return next && dieu.iFluxDivin >= ifnCoutAction(ActionOf(*next, dieu), partie);
}

void PlayTurn(Dieu& dieu, Partie& partie, std::uint32_t budget, std::vector<Candidate>& candidates) {
    const std::uint32_t start = platform::Ticks();
    RequestCounter requests;
    for (int played = 1;; ++played) {
        IdleTick(Pump::Yes);
        fnRobotCandidats(dieu, partie, requests, candidates);
        if (!PlayBest(dieu, partie, candidates)) return;
        if (platform::Ticks() - start > budget || HasPlayedEnough(dieu, partie, played)) return;
    }
}

}  // namespace

std::uint32_t RobotTimeBudget(const Partie& partie) {
    const auto gods = static_cast<std::uint32_t>(std::max(partie.iNbDieux, 1));
    return MillisecondsPerTurn / ((gods + 1) / 2);
}

void fnFinTour_Robots(Partie& partie) {
    const std::uint32_t budget = RobotTimeBudget(partie);
    std::vector<Candidate> candidates;  // one buffer for all
    for (Dieu& dieu : partie.pLDieux) {
        if (PlaysThisTurn(dieu, partie)) PlayTurn(dieu, partie, budget, candidates);
    }
}

}  // namespace vanteris
