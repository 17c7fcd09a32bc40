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
    Bytes Saved() const { return EncodeGame(partie, SaveForm::Full); }
};

TEST_F(WholeGameTest, TheRunningSumsHoldFor200Turns) {
    Generate(getenv("S") ? atoi(getenv("S")) : 1, 3);
    for (int turn = 1; turn <= 200; ++turn) {
        const test::OwnValues before(partie);
        ResolveTurn(partie);
        if (getenv("V")) { long n=0,c=0,p=0,nn=0; for (auto&b:partie.pLBulles){p+=b.iPopu; for(auto&x:b.pLNodes){nn++;for(auto&q:x.pLPop){n++;c+=q.pLVilles.Count();}}}
        printf("%d nodes %ld pops %ld cities %ld popu %ld:",turn,nn,n,c,p); for(auto&d:partie.pLDieux)printf(" %d:%d",d.cRang,d.iFluxDivin); puts("");}
        ASSERT_EQ(partie.iCptTour, turn);
        ASSERT_FALSE(test::HasSaturatedSum(partie)) << "turn " << turn;
        ASSERT_EQ(test::InhabitantFaults(partie), "") << "turn " << turn;
        ASSERT_EQ(before.Faults(partie, 5), "") << "turn " << turn;
    }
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
    constexpr int Turns = 50;
    const std::string path = SavedGamePath(AutoFolder);
    Generate(4, 3);
    Play(Turns);
    const Bytes playedThrough = Saved();

    Generate(4, 3);
    for (int turn = 0; turn < Turns; ++turn) {
        const std::uint32_t seed = RandState();
        ASSERT_TRUE(fnSauvePartie(partie, path));
        fnLiberePartie(partie);
        ASSERT_TRUE(ifnChargePartie(partie, path));
        pMemDieu = partie.pLDieux.Find(iSelDieu);
        SeedRand(seed);
        Play(1);
    }
    EXPECT_TRUE(Saved() == playedThrough);
}

}  // namespace
}  // namespace vanteris
