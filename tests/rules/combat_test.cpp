/*
 * Checks how a round of divine combat is resolved and how a robot picks its moves. Strings of
 * letters become move lists, ifnResoudCombat plays them against each other, and the log is turned
 * back into text for comparison. Draws are seeded before each fight or robot choice, so clips and
 * decisions repeat exactly. Flux is changed on the gods themselves and carries over from one fight
 * to the next unless a test sets it again.
 */
#include "rules/combat.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "base/random.h"
#include "base/text.h"
#include "state/action_files.h"
#include "support/running_sums.h"
#include "support/world.h"

namespace vanteris {
namespace {

using Lines = std::vector<std::string>;
using Result = ResultatCombat;

// Gods 1 and 2 have rank 1 and 1000 flux. An attack costs and takes 100 a rank; a defence costs 30 a rank.
// The first draws from seed 1 are 41, 18467, 6334 and 26500.
class DivineCombat : public test::WorldTest {
protected:
    DivineCombat() {
        AddPower(PouvFluxDivin, 100);
        AddPower(PouvDefenseDivine, 30);
        // Only the robot side needs the list, to choose from; Fight hands over ready-made moves.
        two.pLIdPouv = {PouvFluxDivin, PouvDefenseDivine};
    }

    // A letter a move: Attack, Defence, Retreat, Surrender, End of step; a digit is the object of that slot.
    static RecordList<Action> Moves(std::string_view letters, const Dieu& dieu, const Dieu& foe) {
        RecordList<Action> moves;
        for (char letter : letters) {
            Action move = UseOf(PouvFluxDivin, dieu, CibleDieu);
            move.iIdDieuCible = foe.iIdent;
            switch (letter) {
                case 'A': break;
                case 'D': move = UseOf(PouvDefenseDivine, dieu); break;
                case 'R': move.cClasse = ActionRetraite; break;
                case 'S': move.cClasse = ActionReddition; break;
                case 'E': move.cClasse = ActionFinEtapeCombat; break;
                // Any other character is taken as a digit, so "3A" uses the object of slot 3 and
                // then attacks.
                default: move.cClasse = ActionObjet, move.iIdObjet = letter - '0';
            }
            ifnAjouteAction(moves, move);
        }
        return moves;
    }

    Result Fight(const Dieu& a, std::string_view movesA, const Dieu& b, std::string_view movesB) {
        log.Clear();
        SeedRand(1);
        return ifnResoudCombat(a.iIdent, b.iIdent, Moves(movesA, a, b), Moves(movesB, b, a), log, partie);
    }

    // Who moved, overlay+delay, clip+delay, and the two fluxes.
    Lines Log() const {
        Lines lines;
        for (const Combat& line : log) {
            lines.push_back(Format("%s%s %d+%d %d+%d %d/%d", line.bCoupA ? "A" : "-", line.bCoupB ? "B" : "-",
                                   line.iOverlay, line.iDelaiOverlay, line.iClipB, line.iDelaiClip,
                                   line.iFluxA, line.iFluxB));
        }
        return lines;
    }

    // God 2 is the robot and god 1 its foe. The moves stay in robotMoves for closer checks, while
    // the letters sum them up; what is neither a power nor a retreat reads as S.
    std::string RobotMoves(std::uint32_t seed = 1) {
        robotMoves.Clear();
        SeedRand(seed);
        fnCoupsCombatRobot(2, 1, robotMoves, partie);
        std::string letters;
        for (const Action& move : robotMoves) {
            if (move.cClasse == ActionPouvoir) {
                letters += move.iIdPouvoir == PouvFluxDivin ? 'A' : 'D';
            } else {
                letters += move.cClasse == ActionRetraite ? 'R' : 'S';
            }
        }
        return letters;
    }

    Dieu& one = AddPlayer();
    Dieu& two = AddGod();
    RecordList<Combat> log;
    RecordList<Action> robotMoves;
};

TEST_F(DivineCombat, ExchangesAreStagedAndCharged) {
    // In "AD" against "AA" the first attack leaves 900/900. B's answer meets A's defence in one
    // line: A pays 30 and still loses 100, down to 770, while B pays 100, down to 800. The last
    // attack finds no defence left and gives 670/700.
    const std::tuple<std::string_view, std::string_view, Lines> cases[] = {
        {"", "", {}},
        {"AA", "A", {"A- 38+0 7+5 900/900", "-B -1+5 5+0 800/800", "A- 38+0 6+5 700/700"}},
        {"A", "D", {"A- 38+0 9+5 900/870"}},
        {"D", "A", {"A- 39+15 5+0 870/900"}},
        {"D", "D", {"AB 1+15 9+15 970/970"}},
        {"AD", "AA", {"A- 38+0 7+5 900/900", "-B 39+5 5+0 770/800", "-B -1+5 4+0 670/700"}},
        {"3A", "D", {"A- 42+0 1+0 1000/900", "-B 38+0 9+15 900/770"}},
        {"0", "2", {"AB 1+0 5+0 900/900"}},
        {"EA", "E", {"A- 1+0 1+0 1000/1000", "-B 1+0 1+0 1000/1000", "A- 38+0 7+5 900/900"}},
        {"AE", "", {"A- 38+0 7+5 900/900", "-- -1+0 1+0 900/900"}},
    };
    for (const auto& [movesA, movesB, lines] : cases) {
        one.iFluxDivin = two.iFluxDivin = 1000;
        EXPECT_EQ(Fight(one, movesA, two, movesB), Result::Continue);
        EXPECT_EQ(Log(), lines) << movesA << " against " << movesB;
    }
}

TEST_F(DivineCombat, TheLowerNumberMovesFirstOnEitherSide) {
    two.cRang = 2;
    Fight(two, "EA", one, "A");
    // Rank 2 doubles the price and the damage of god 2's attack, so 900/900 drops to 700/700.
    EXPECT_EQ(Log(), (Lines{"A- 1+0 1+0 1000/1000", "-B -1+5 5+0 900/900", "A- 38+0 7+5 700/700"}));
    EXPECT_EQ(log.At(1)->iIdActionA, 1);
    EXPECT_EQ(log.At(2)->iIdPouvA, -1);
    EXPECT_EQ(log.At(2)->iIdPouvB, PouvFluxDivin);
}

TEST_F(DivineCombat, FluxOverridesSurrenderWhichOverridesRetreat) {
    // The retreat in "R" against "A" does not help: the attack takes A's last 100, a defeat. In
    // "AA" against "R", 101 and 100 become 1 and 0 after one attack, and the second is not played,
    // as the single log line shows.
    const std::tuple<std::string_view, std::string_view, int, int, Result> cases[] = {
        {"RA", "", 100, 100, Result::RetraiteA},    {"R", "R", 100, 100, Result::RetraiteB},
        {"R", "S", 100, 100, Result::RedditionB},   {"S", "A", 100, 200, Result::RedditionA},
        {"R", "A", 100, 200, Result::DefaiteA},     {"AA", "R", 101, 100, Result::DefaiteB},
        {"A", "", 100, 100, Result::DoubleDefaite},
    };
    for (const auto& [movesA, movesB, fluxA, fluxB, result] : cases) {
        one.iFluxDivin = fluxA;
        two.iFluxDivin = fluxB;
        EXPECT_EQ(Fight(one, movesA, two, movesB), result) << movesA << " against " << movesB;
        EXPECT_EQ(log.Count(), 1);
    }
}

TEST_F(DivineCombat, LaterRoundsAddToTheVictimsJournal) {
    Fight(one, "A", two, "");
    Fight(one, "A", two, "");
    EXPECT_EQ(two.pLActions.Count(), 2);
}

TEST_F(DivineCombat, ARobotAttacksUntilItLosesHeart) {
    two.cRang = 5;  // three moves, attacks at 500, afraid below 59 percent
    two.iFluxDivin = two.iFluxDebutCombat = 2000;
    // Each attack is planned at 500: 2000 falls to 1500, 75 percent, and then to 1000, 50 percent,
    // where fear sets in. A draw that is a multiple of 4 then means retreat, any other defence.
    EXPECT_EQ(RobotMoves(), "AAD");  // 41 is no multiple of 4
    EXPECT_EQ(folder.Read(OrdersFile).size(), 3 * ActionImageSize);
    const auto aim = [](const Action& move) {
        return Format("%d %d %d %d %d", move.iIdDieu, move.iTypeCible, move.iIdDieuCible, move.iParam1,
                      move.cRangDieu);
    };
    EXPECT_EQ(aim(*robotMoves.First()), "2 2 1 -1 5");
    EXPECT_EQ(aim(*robotMoves.Last()), "2 1 2 5 5");
    // The same two attacks come first again, so planning has not spent the god's real flux.
    EXPECT_EQ(RobotMoves(3), "AAR");  // 48 is one

    two.iFluxDivin = 1000;
    two.iFluxDebutCombat = 0;
    // One attack leaves 500, and a second would take all of it. This also covers a starting flux
    // of zero.
    EXPECT_EQ(RobotMoves(), "ARR");  // it never spends its last flux
}

TEST_F(DivineCombat, ARobotSurrendersByTenPercentARankOfDifference) {
    // With no powers left the robot can only retreat or surrender. It surrenders when the draw is
    // below ten times the difference in rank: rank 5 against 1 gives 40, too low for 41; rank 6
    // gives 50, which catches 41 but not 67; rank 8 gives 70 and catches both.
    two.pLIdPouv.Clear();
    for (const auto& [rank, moves] : {std::pair{0, "RR"}, {5, "RR"}, {6, "SR"}, {8, "SS"}}) {
        one.cRang = static_cast<std::int8_t>(rank);
        EXPECT_EQ(RobotMoves(), moves) << rank;  // against 41 and 67
    }
}

TEST_F(DivineCombat, ChaosAlwaysAttacksAndAMissingGodNever) {
    two.iTypeDieu = DieuTumul;
    two.pLIdPouv.Clear();
    // Even rank 100 gives no more than four moves, where rank 1 gives two and rank 5 three.
    // Neither the empty power list nor the negative flux stops this god.
    two.cRang = 100;
    two.iFluxDivin = -5;
    EXPECT_EQ(RobotMoves(), "AAAA");
    partie.pLDieux.Remove(1);
    EXPECT_EQ(RobotMoves(), "");
}

TEST_F(DivineCombat, ARoundAgainstARobotStartsAFreshLog) {
    // Leaves a line in the log that must be gone after the robot round. The step costs no flux, so
    // the robot's two attacks start from 1000.
    Fight(one, "E", two, "");
    two.iFluxDebutCombat = 100;
    EXPECT_EQ(ifnCombatRobots(1, 2, {}, log, partie), Result::Continue);
    EXPECT_EQ(Log(), (Lines{"-B -1+5 5+0 900/900", "-B -1+5 5+0 800/800"}));
}

TEST_F(DivineCombat, HostileMovesAreHarmless) {
    for (int power = 1; power <= LastPowerId; ++power) AddPower(power, 10);
    Settle(one);
    Settle(two);
    // The standard fixes the output of this generator for a given seed, so a failing round can be
    // repeated.
    std::mt19937 random(1);
    const auto pick = [&](std::initializer_list<int> values) {
        return values.begin()[random() % values.size()];
    };
    // 1 and 2 are listed twice to hit the real gods and places more often; the extremes probe
    // lookups and sums.
    const auto wild = [&] { return pick({INT_MIN, -1, 0, 1, 1, 2, 2, 3, INT_MAX}); };
    const auto wildMoves = [&] {
        RecordList<Action> moves;
        for (int count = pick({0, 1, 4}); count > 0; --count) {
            // Appended directly and not through ifnAjouteAction, so that identifiers can be
            // repeated, negative or huge.
            Action& move = moves.Append({});
            move.cClasse = static_cast<std::uint8_t>(pick({1, 1, 1, 1, 8, 8, 6, 7, 9, 200}));
            move.iIdPouvoir =
                pick({0, 1, 1}) ? static_cast<int>(random() % 120) : pick({0, 24, 99, -1, INT_MAX});
            move.iTypeCible = static_cast<int>(random() % 8);
            move.cRangDieu = static_cast<std::int8_t>(random());
            for (int* field :
                 {&move.iIdent, &move.iIdObjet, &move.iIdDieu, &move.iIdDieuCible, &move.iIdBulleCible,
                  &move.iIdNodeCible, &move.iIdPopCible, &move.iIdVilleCible, &move.iParam1, &move.iParam2}) {
                *field = wild();
            }
        }
        return moves;
    };
    for (int round = 0; round < 600; ++round) {
        // Refilled each round so that the gods can fight on; INT_MAX leaves no room for a gain.
        for (Dieu& dieu : partie.pLDieux) dieu.iFluxDivin = pick({1000, INT_MAX});
        // 999 names no god, and 2 sets a god against itself.
        const int a = pick({1, 1, 2, 999});
        // Two statements keep the order of the draws fixed, which two calls among the arguments
        // would not.
        const RecordList<Action> movesA = wildMoves();
        const RecordList<Action> movesB = wildMoves();
        log.Clear();
        ifnResoudCombat(a, 2, movesA, movesB, log, partie);
        ASSERT_LE(log.Count(), movesA.Count() + movesB.Count());
    }
    // The world is not restored between rounds, so damage from any of the 600 would still show
    // here.
    EXPECT_EQ(test::InhabitantFaults(partie), "");
}

}  // namespace
}  // namespace vanteris
