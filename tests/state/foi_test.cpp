/*
 * Checks the arithmetic of faith records, each holding one god's number and six levels of
 * believers. Lists are changed in place by adding, subtracting, merging or drifting, while
 * fnConvertitFoi returns a new list of changes. Moves between levels keep the number of people,
 * and drift takes its moves from Rand, so its results depend on the seed and on how many draws
 * were used.
 */
#include "state/foi.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/random.h"

namespace vanteris {
namespace {

RecordList<Foi> ListOf(std::initializer_list<Foi> records) {
    RecordList<Foi> list;
    for (const Foi& foi : records) list.Append(foi);
    return list;
}

TEST(Faith, ScoresWeighTheLevelsAndSaturate) {
    EXPECT_EQ(ifnScoreFoi(Foi{1, 1, 2, 3, 4, 5, 6}), 100);
    EXPECT_EQ(ifnTotalFoi(Foi{1, 1, 2, 3, 4, 5, 6}), 21);
    EXPECT_EQ(ifnTotalFoi15(nullptr), 0);
    // A weight of 15 gives 15,000,000,000, beyond an int, so the integer score stops at INT_MAX
    // while the double keeps the value.
    EXPECT_EQ(ifnScoreFoi(Foi{.pieux = 1'000'000'000}), INT_MAX);
    EXPECT_EQ(dfnScoreFoi(Foi{.pieux = 1'000'000'000}), 15e9);
}

TEST(Faith, ANewGodStartsWithEveryoneAsHereticsUnlessListsAreMerged) {
    auto list = ListOf({{.iIdDieu = 1, .pieux = 480, .athees = 20}});
    fnAjouteNiveauxFoi(list, {.iIdDieu = 2, .pieux = 7});
    // God 1 already counts 480 + 20 = 500 people, and all of them are heretics to the newcomer. A
    // merge adds god 3 without any.
    EXPECT_EQ(*list.At(2), (Foi{.iIdDieu = 2, .pieux = 7, .heretiques = 500}));

    fnFusionneListeFoi(ListOf({{.iIdDieu = 3, .pieux = 7}, {.iIdDieu = 1, .pieux = 5}}), list);
    EXPECT_EQ(*list.At(3), (Foi{.iIdDieu = 3, .pieux = 7}));
    EXPECT_EQ(list.First()->pieux, 485);
}

TEST(Faith, OnlySubtractionFloors) {
    auto list = ListOf({{.iIdDieu = 1, .pieux = 20}});
    fnRetireNiveauxFoi(list, {.iIdDieu = 1, .pieux = 30});
    EXPECT_EQ(list.First()->pieux, 0);
    fnAjouteNiveauxFoi(list, {.iIdDieu = 1, .pieux = -30});
    // A negative addition may go below zero, which lists of changes rely on.
    EXPECT_EQ(list.First()->pieux, -30);
}

TEST(Faith, ConversionSharesHereticsByScore) {
    const Foi change{1, 1, 2, 3, 10, 5, 50};
    // God 2 has a quarter of the score.
    auto changes =
        fnConvertitFoi(1, ListOf({{.iIdDieu = 1, .fideles = 30}, {.iIdDieu = 2, .fideles = 10}}), change);
    EXPECT_EQ(*changes.At(1), change);
    // Scores of 300 and 100 give god 2 his quarter. The people still add up: 4 + 10 + 6 + 51 = 71,
    // as in 1 + 2 + 3 + 10 + 5 + 50. Without a share, as in the next case, it is 5 + 66 = 71.
    EXPECT_EQ(*changes.At(2), (Foi{.iIdDieu = 2, .pieux = 4, .fideles = 10, .athees = 6, .heretiques = 51}));

    changes = fnConvertitFoi(1, ListOf({{.iIdDieu = 2, .athees = 9}}), change);
    EXPECT_EQ(*changes.First(), (Foi{.iIdDieu = 2, .athees = 5, .heretiques = 66}));
}

// Seed 1 draws 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464.
TEST(Faith, DriftFollowsTheDraws) {
    // Ten faithful score 100, so a percentage is also the score to move. An outcome is the draw
    // modulo 5, plus 1: 41 gives 2 and 18467 gives 3. Checking the next draw fixes how many were
    // used: five, four and none.
    const struct {
        int percentage;
        Foi expected;
        int nextDraw;
    } cases[] = {
        // Outcomes 2, 3, 5, 1, 5: four moves for a score of 16.
        {16, {.iIdDieu = 1, .pieux = 1, .fideles = 10, .schismatiques = 1, .heretiques = -2}, 15724},
        // Outcomes 2, 3 (then an even draw), 1.
        {-15, {.iIdDieu = 1, .pieux = -1, .fideles = 10, .athees = 1}, 19169},
        {0, {.iIdDieu = 1, .fideles = 10}, 41},
    };
    for (const auto& [percentage, expected, nextDraw] : cases) {
        SCOPED_TRACE(percentage);
        auto list = ListOf({{.iIdDieu = 1, .fideles = 10}});
        SeedRand(1);
        fnDeriveFoi(1, list, percentage);
        EXPECT_EQ(*list.First(), expected);
        EXPECT_EQ(Rand(), nextDraw);
    }
}

TEST(Faith, DriftOfALargePeopleDoesNotOverflow) {
    auto list = ListOf({{.iIdDieu = 1, .fideles = 5'000'000}});
    fnDeriveFoi(1, list, 1);
    // The score of 50,000,000 grows by exactly 1 percent, 500,000, with no seed set, so the result
    // must not depend on the draws.
    EXPECT_EQ(ifnScoreFoiDieu(list, 1), 50'500'000);
    EXPECT_EQ(ifnTotalFoi(list.First()), 5'000'000);

    fnDeriveFoi(2, list, 50);
    EXPECT_EQ(*list.At(2), (Foi{.iIdDieu = 2, .heretiques = 5'000'000}));
}

}  // namespace
}  // namespace vanteris
