#include "base/game_folders.h"
#include "base/random.h"
#include "rules/new_game.h"
#include "rules/turn/fin_tour.h"
#include "state/saved_game.h"
#include "support/running_sums.h"
#include "support/small_tables.h"
#include "support/world.h"

namespace vanteris {
namespace {

// Every change of a city truncates its value, and a migration or a destruction values its people afresh,
// which leaves the difference with the node. This is the most that can so fall to one node in the coming
// turn.
int PendingRounding(const Partie& partie, int turn) {
    constexpr int ChangesPerTurn = 3;
    int most = 0;
    for (const Bulle& bulle : partie.pLBulles) {
        for (const Node& node : bulle.pLNodes) {
            int pending = 0;
            for (const Pop& pop : node.pLPop) {
                const auto error = [&](const Site& site) {
                    return std::abs(site.iDegenes - ifnValeurHabitants(pop, site.iPopu));
                };
                EXPECT_LE(error(pop), ChangesPerTurn * turn * pop.pLVilles.Count());
                pending += error(pop);
                for (const Ville& ville : pop.pLVilles) {
                    EXPECT_LE(error(ville), ChangesPerTurn * turn);
                    pending += error(ville) + ChangesPerTurn;
                }
            }
            most = std::max(most, pending);
        }
    }
    return most;
}

class WholeGameTest : public test::WorldTest {
protected:
    // A player who does nothing, and eight robots.
    void Generate(std::uint32_t seed, int level) {
        fnInitPartie(partie);
        SeedRand(seed);
        test::UseSmallTables(partie);
        partie.iNiveau = level;
        partie.iNbDieux = 8;
        Settle(AddPlayer());
        GenerateGame(partie);
    }
    void Play(int turns) {
        for (int turn = 0; turn < turns; ++turn) ResolveTurn(partie);
    }
    void SaveAndLoad() {
        const std::uint32_t seed = RandState();
        ASSERT_TRUE(fnSauvePartie(partie, SavedGamePath(AutoFolder)));
        fnLiberePartie(partie);
        ASSERT_TRUE(ifnChargePartie(partie, SavedGamePath(AutoFolder)));
        pMemDieu = partie.pLDieux.Find(iSelDieu);
        SeedRand(seed);
    }
    Bytes Saved() const { return EncodeGame(partie, SaveForm::Full); }
};

TEST_F(WholeGameTest, TheRunningSumsHoldFor200Turns) {
    Generate(1, 1);
    for (int turn = 1; turn <= 200; ++turn) {
        const test::OwnValues before(partie);
        const int rounding = PendingRounding(partie, turn);
        ResolveTurn(partie);
        ASSERT_EQ(partie.iCptTour, turn);
        ASSERT_FALSE(test::HasSaturatedSum(partie)) << "turn " << turn;
        ASSERT_EQ(test::InhabitantFaults(partie), "") << "turn " << turn;
        ASSERT_EQ(before.Faults(partie, rounding), "") << "turn " << turn;
    }
    // The robots have built a world worth checking.
    int nodes = 0;
    for (const Bulle& bulle : partie.pLBulles) nodes += bulle.pLNodes.Count();
    EXPECT_GT(nodes, 40);
}

TEST_F(WholeGameTest, TheSameSeedGivesTheSameBytes) {
    const auto play = [&](std::uint32_t seed) {
        Generate(seed, 6);
        Play(25);
        return Saved();
    };
    const Bytes first = play(2);
    EXPECT_FALSE(play(3) == first);
    EXPECT_TRUE(play(2) == first);
}

TEST_F(WholeGameTest, SavingAndLoadingEveryTurnChangesNothing) {
    constexpr int Turns = 90;
    Generate(4, 3);
    Play(Turns);
    // Loading numbers the permanent powers of each list afresh, so both games end with it.
    SaveAndLoad();
    const Bytes playedThrough = Saved();

    Generate(4, 3);
    for (int turn = 0; turn < Turns; ++turn) {
        Play(1);
        SaveAndLoad();
    }
    EXPECT_TRUE(Saved() == playedThrough);
}

}  // namespace
}  // namespace vanteris
