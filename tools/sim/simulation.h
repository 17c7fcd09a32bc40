#pragma once

#include <string>
#include <vector>

#include "base/handle.h"

namespace vanteris {
struct Dieu;
}

namespace vanteris::sim {

enum class PlayerKind { Idle, Simple };

// Plays `PartieEnCours` on from where it stands, and keeps the figures by which the tables are balanced.
// Times are the processor's, so that a busy machine does not distort them.
class Simulation {
public:
    explicit Simulation(PlayerKind player);

    // The robots play on once the player has lost, but nobody does once it has won.
    bool IsOver() const;
    // Returns the turn's line.
    std::string PlayTurn();
    // A line for each god there was at the start, then one of `name=value` figures.
    std::string Summary() const;

private:
    // A god that was there at the start.
    struct Contender {
        Handle<Dieu> dieu;
        std::string name;
        bool isPlayer = false;
        int bestRank = 0;
        int founded = 0;  // populations
        int leftAt = 0;   // the turn of its elimination
    };

    double ResolveTimedTurn();
    void CountFoundings();
    std::string PlayerFigures() const;
    std::string RobotFigures() const;
    std::string SpeedFigures() const;

    PlayerKind player_;
    int turn_;
    std::vector<Contender> contenders_;
    std::vector<double> turnTimes_;   // milliseconds, like the next two
    std::vector<double> phaseTimes_;  // over all turns
    double worstRobotsTime_ = 0;
};

}  // namespace vanteris::sim
