/*
 * Checks how a god goes back through the screens visited and how a saved selection is restored.
 * The history is a ring of screens in acPileInter with its position in cCptInter; going back puts
 * its choice in cInterSuivant, which the caller then makes current.
 */
#include "state/screen_history.h"

#include "support/world.h"

namespace vanteris {
namespace {

using ScreenHistory = test::WorldTest;

TEST_F(ScreenHistory, GoingBackSkipsTheCurrentScreenAndEmptyEntries) {
    // From position 3, the 6s and the empty entry are skipped, giving 5 at index 0. The next step
    // wraps round to index 15, giving 4.
    acPileInter = {5, InterAucun, 6, 6};
    acPileInter[15] = 4;
    cCptInter = 3;
    cInter = 6;
    for (int expected : {5, 4}) {
        fnRetourInter();
        EXPECT_EQ(cInter = cInterSuivant, expected);
    }

    acPileInter.fill(cInter);
    fnRetourInter();
    EXPECT_EQ(cInterSuivant, InterHautLieu);
}

TEST_F(ScreenHistory, ARestoredSelectionDropsWhatIsGone) {
    using View = std::array<int, 5>;  // screen, bubble, node, population, city
    // A missing place also drops everything below it: node 9 clears population and city.
    const std::vector<std::pair<View, View>> cases = {
        {{7, 1, 2, 1, 1}, {7, 1, 2, 1, 1}},     {{7, 1, 2, 1, 9}, {6, 1, 2, 1, -1}},
        {{6, 1, 2, 1, -1}, {6, 1, 2, -1, -1}},  {{6, 1, 9, 1, 1}, {5, 1, -1, -1, -1}},
        {{5, 9, 2, 1, 1}, {8, -1, -1, -1, -1}}, {{4, 0, 1, 1, 1}, {4, -1, -1, -1, -1}},
        {{14, 1, 2, 1, 1}, {9, 1, 2, 1, 1}},
    };
    Dieu& dieu = AddPlayer();
    Settle(dieu);
    dieu.acPileInter = {9, 15, 14};
    dieu.cCptInter = 2;
    for (const auto& [saved, restored] : cases) {
        dieu.cInter = static_cast<std::int8_t>(saved[0]);
        // tuple_cat turns the array into a tuple that tie accepts.
        std::tie(std::ignore, dieu.iSelBulle, dieu.iSelNode, dieu.iSelPop, dieu.iSelVille) =
            std::tuple_cat(saved);
        fnRestaureSelectionDieu();
        EXPECT_EQ((View{cInter, iSelBulle, iSelNode, iSelPop, iSelVille}), restored);
        EXPECT_EQ(pMemVille != nullptr, iSelVille > 0);
    }

    iSelDieu = 9;
    fnRestaureSelectionDieu();
    EXPECT_EQ(pMemDieu.get(), nullptr);
    EXPECT_EQ(cInterSuivant, InterMenuPrincipal);
}

}  // namespace
}  // namespace vanteris
