/*
 * Drives the global game `PartieEnCours` turn by turn without a screen and turns what happens into
 * report lines. The constructor notes which player and robot gods exist, so the game must already
 * be loaded by then. Each turn lets the simple player act, runs the end-of-turn phases under a
 * clock, then updates the contenders' records. The summary joins those records with a fresh census
 * of the world as it stands, so it can be asked for after any turn.
 */
#include "sim/simulation.h"

#include <sys/resource.h>

#include <ctime>

#include "base/files.h"
#include "base/text.h"
#include "rules/robots/robots.h"
#include "rules/turn/fin_tour.h"
#include "sim/simple_player.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris::sim {
namespace {

constexpr int RobotsPhase = 8;

double ProcessorMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// On Linux `ru_maxrss` is in kilobytes and is the highest mark since the process began, not the
// present use.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Destroyed bubbles and nodes and dead populations can still be in the lists, so all three flags
// are tested before a visit.
void ForEachLivingPop(auto visit) {
    for (const Bulle& bulle : PartieEnCours.pLBulles) {
        for (const Node& node : bulle.pLNodes) {
            for (const Pop& pop : node.pLPop) {
                if (!bulle.bDetruite && !node.bDetruit && !pop.bMorte) visit(pop);
            }
        }
    }
}

struct Census {
    int populations = 0;
    int cities = 0;
    std::int64_t inhabitants = 0;
    std::int64_t believers = 0;  // those whose faith earns their god something
};

// Of one god's peoples, or of all.
Census TakeCensus(const Dieu* dieu = nullptr) {
    Census census;
    ForEachLivingPop([&](const Pop& pop) {
        if (dieu && pop.iIdDieu != dieu->iIdent) return;
        ++census.populations;
        census.cities += ifnCompteVillesVivantes(pop);
        census.inhabitants += pop.iPopu;
        // A population with no faith in its own god still adds to the inhabitants, but nothing to
        // the believers. Widening the first term makes the whole sum 64-bit.
        if (const Foi* foi = ifnTrouveFoiDieu(pop.iIdDieu, pop.pLFoi))
            census.believers +=
                std::int64_t{foi->adorateurs} + foi->pieux + foi->fideles + foi->schismatiques;
    });
    return census;
}

// Null counts as out of play, so callers need no test of their own before asking.
bool IsInPlay(const Dieu* dieu) { return dieu && !dieu->bElimine; }

}  // namespace

// `phaseTimes_` has one slot more than there are phases, so that a phase number indexes it
// directly; slot 0 stays at zero.
Simulation::Simulation(PlayerKind player)
    : player_(player),
      turn_(PartieEnCours.iCptTour),
      phaseTimes_(ifnFinTour(PartieEnCours, CountPhases) + 1) {
    for (Dieu& dieu : PartieEnCours.pLDieux) {
        if (dieu.iTypeDieu != DieuJoueur && dieu.iTypeDieu != DieuRobot) continue;
        // The first people is nobody's doing, but is still new when the first turn is counted.
        const int given = turn_ == 0 ? TakeCensus(&dieu).populations : 0;
        // `founded` starts below zero to cancel the given peoples: with one given it starts at -1,
        // the first turn's count brings it to 0, and one real founding makes it 1.
        contenders_.push_back({&dieu, ToUtf8(dieu.szNom), &dieu == pMemDieu, dieu.cRang, -given});
    }
}

// The end of the game is marked in the turn counter itself, so the number of the last turn has to
// come from `turn_`.
bool Simulation::IsOver() const { return PartieEnCours.iCptTour == TourPartieFinie; }

std::string Simulation::PlayTurn() {
    if (player_ == PlayerKind::Simple && IsInPlay(pMemDieu) && !pMemDieu->bEndormi) PlaySensibly(*pMemDieu);
    // The player's own moves can end the game. Nothing is then resolved: `turn_` stays as it was,
    // no time is recorded and the contenders' records are not updated.
    if (IsOver()) return Format("turn %3d  won in combat", turn_);
    turnTimes_.push_back(ResolveTimedTurn());
    FileDelete(GamePath(OrdersFile));
    ++turn_;

    std::string fluxes;
    for (Contender& contender : contenders_) {
        if (IsInPlay(contender.dieu)) {
            contender.bestRank = std::max<int>(contender.bestRank, contender.dieu->cRang);
            fluxes += Format(" %d:%d", contender.dieu->cRang, contender.dieu->iFluxDivin);
        } else {
            // Only the first turn that finds the god gone is kept. `turn_` has already advanced,
            // so a loss in the very first resolution of a new game gives 1, and 0 can mean "not
            // recorded".
            if (contender.leftAt == 0) contender.leftAt = turn_;
            fluxes += " -";
        }
    }
    // Goes through the whole list of gods, not just the contenders, so the count can differ from
    // the number of fluxes shown.
    const int gods = PartieEnCours.pLDieux.CountIf(
        [](const Dieu& dieu) { return IsInPlay(&dieu) && dieu.iTypeDieu != DieuTumul; });
    const Census world = TakeCensus();
    return Format("turn %3d  gods %d  rank:flux%s  populations %d  cities %d  inhabitants %d  ms %.1f", turn_,
                  gods, fluxes, world.populations, world.cities, world.inhabitants, turnTimes_.back());
}

double Simulation::ResolveTimedTurn() {
    double total = 0;
    // Each call runs one phase and returns the number of the next; zero or less ends the turn.
    for (int phase = 1; phase > 0;) {
        const double start = ProcessorMilliseconds();
        const int next = ifnFinTour(PartieEnCours, phase);
        const double time = ProcessorMilliseconds() - start;
        total += time;
        phaseTimes_[phase] += time;
        if (phase == RobotsPhase) {
            worstRobotsTime_ = std::max(worstRobotsTime_, time);
            // Runs straight after the robots' phase, with the player's moves already made.
            // Counting again while `bNouveau` is still set would add the same peoples twice.
            CountFoundings();
        }
        phase = next;
    }
    return total;
}

void Simulation::CountFoundings() {
    ForEachLivingPop([&](const Pop& pop) {
        for (Contender& contender : contenders_)
            contender.founded += pop.bNouveau && contender.dieu && contender.dieu->iIdent == pop.iIdDieu;
    });
}

std::string Simulation::Summary() const {
    std::string text;
    for (const Contender& contender : contenders_) {
        text += Format("%-6s %-6s  best rank %d  founded %d  ", contender.isPlayer ? "player" : "robot",
                       contender.name, contender.bestRank, contender.founded);
        const Dieu* dieu = contender.dieu;
        if (!IsInPlay(dieu)) {
            // `leftAt` is still 0 for a god that fell in the combat that ended the game, because
            // that turn returned early. With `turn_` at 42 the line then says turn 42.
            text += Format("eliminated in turn %d\n", contender.leftAt > 0 ? contender.leftAt : turn_);
            continue;
        }
        const Census census = TakeCensus(dieu);
        text += Format("flux %d  powers %d  populations %d  cities %d  inhabitants %d  believers %d%s%s\n",
                       dieu->iFluxDivin, dieu->pLIdPouv.Count(), census.populations, census.cities,
                       census.inhabitants, census.believers, dieu->bEndormi ? "  asleep" : "",
                       dieu->iIdPere > 0 ? "  subjugated" : "");
    }
    return text + Format("summary turns=%d %s %s %s", turn_, PlayerFigures(), RobotFigures(), SpeedFigures());
}

std::string Simulation::PlayerFigures() const {
    const auto player = std::ranges::find_if(contenders_, &Contender::isPlayer);
    if (player == contenders_.end()) return "player=none";
    // Loss is tested first, so a game that is over counts as won only if the player is still in
    // it.
    const char* fate = !IsInPlay(player->dieu) ? "lost" : IsOver() ? "won" : "playing";
    return Format("player=%s player_turn=%d player_rank=%d", fate,
                  player->leftAt > 0 ? player->leftAt : turn_, player->bestRank);
}

std::string Simulation::RobotFigures() const {
    int robots = 0, alive = 0, believed = 0, risen = 0, founders = 0, ranks = 0;
    std::int64_t flux = 0, believers = 0;
    for (const Contender& robot : contenders_) {
        if (robot.isPlayer) continue;
        ++robots;
        // Risen robots and founders are counted before the elimination test, so they include
        // robots that have since gone; the figures below it cover survivors only. A robot that
        // began above rank 1 also counts as risen.
        risen += robot.bestRank > 1;
        founders += robot.founded > 0;
        if (!IsInPlay(robot.dieu)) continue;
        const Census census = TakeCensus(robot.dieu);
        ++alive;
        believed += census.believers > 0;
        ranks += robot.dieu->cRang;
        flux += robot.dieu->iFluxDivin;
        believers += census.believers;
    }
    return Format("robots=%d alive=%d with_believers=%d risen=%d founders=%d ranks=%d flux=%d believers=%d",
                  robots, alive, believed, risen, founders, ranks, flux, believers);
}

// No robot ran out of time while `worst_robots_ms`, for all of them in one turn, is below `robot_budget_ms`.
std::string Simulation::SpeedFigures() const {
    // Sorts a copy, as `turnTimes_` must keep the order of the turns. The zero added when no turn
    // was resolved keeps the median and `back()` valid.
    std::vector<double> times = turnTimes_;
    if (times.empty()) times.push_back(0);
    std::ranges::sort(times);
    // With an even number of turns the median is the upper middle one: 10, 20, 30 and 40 give 30.
    // The slowest phase is the one with the largest total over all turns, and its position is its
    // phase number.
    return Format(
        "median_ms=%.1f worst_ms=%.1f slowest_phase=%d worst_robots_ms=%.1f robot_budget_ms=%d peak_mb=%d",
        times[times.size() / 2], times.back(), std::ranges::max_element(phaseTimes_) - phaseTimes_.begin(),
        worstRobotsTime_, RobotTimeBudget(PartieEnCours), PeakMegabytes());
}

}  // namespace vanteris::sim
