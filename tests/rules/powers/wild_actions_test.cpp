/*
 * Throws random and odd actions at the rules and checks that the running sums of the world still
 * hold after each one. WildActions draws the actions from a seed, so a failing run can be repeated
 * from the seed and step in its trace. Another test walks through the power numbers and checks
 * which of them reach the orders file.
 */
#include <climits>
#include <limits>
#include <random>
#include <set>

#include "rules/execution.h"
#include "rules/powers/fixture.h"
#include "support/running_sums.h"

namespace vanteris::test {
namespace {

// Mostly numbers that name something, so that effects get past their first check.
class WildActions {
public:
    explicit WildActions(unsigned seed) : random_(seed) {}

    Action Next() {
        Action action{.iIdent = Below(8) == 0 ? Number() : -1, .cClasse = ActionPouvoir};
        // From -1 to LastPowerId + 2, so numbers outside the table occur as well.
        action.iIdPouvoir = Below(LastPowerId + 4) - 1;
        action.iTypeCible = Below(4) == 0 ? Below(22) - 1 : CibleDieu + Below(5);
        action.iIdDieu = Below(8) == 0 ? Number() : 1 + Below(2);
        for (int* number : {&action.iIdDieuCible, &action.iIdBulleCible, &action.iIdNodeCible,
                            &action.iIdPopCible, &action.iIdVilleCible, &action.iIdObjet})
            *number = Number();
        for (int param = 1; param <= Action::NbParams; ++param) action.Param(param) = Number();
        // Aims at a city that the fixture creates, over the numbers drawn above.
        if (Below(2) == 0) ViseAdresse(action, {1, 2, 1 + Below(2), 1});
        if (Below(3) == 0) std::tie(action.iParam1, action.iParam2, action.iParam3) = std::tuple(1, 2, 1);
        if (Below(2) == 0) action.iParam4 = Below(120);
        if (Below(2) == 0) action.iParam18 = Below(5000);
        for (double* real : {&action.dParam1, &action.dParam2, &action.dParam3}) *real = Real();
        // Draws of 128 and above turn into negative ranks.
        action.cRangDieu = static_cast<std::int8_t>(Below(256));
        action.szNomBulle = action.szNomNode = action.szNomPop = FixedText<17>::Stored("seventeen letters");
        return action;
    }

private:
    int Below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }

    int Number() {
        constexpr std::array Odd = {INT_MIN, -100, -1, 0, 0, 4, 5, 99, 256, 1 << 24, INT_MAX};
        return Below(4) == 0 ? Odd[Below(Odd.size())] : 1 + Below(3);
    }

    double Real() {
        using Limits = std::numeric_limits<double>;
        constexpr std::array Reals = {0.5, -1.0, 1e300, Limits::infinity(), Limits::quiet_NaN()};
        return Reals[Below(Reals.size())];
    }

    std::mt19937 random_;
};

bool MayMigrate(int power) {
    // Grants are included because they may repeat a migration.
    return power == PouvMigrationPropre || power == PouvMigrationEtrangere ||
           (power >= PouvExauceBulle && power <= PouvExauceMultivers);
}

using Powers = PowersTest;

TEST_F(Powers, ExactlyTheNumbersWithAnEffectAreJournaled) {
    const std::set<int> silent = {-1,  0,   10,  12,  13,  14,  15,  16,  17,  18, 19, 33,
                                  34,  35,  36,  37,  38,  39,  40,  42,  44,  82, 83, 100,
                                  108, 109, 111, 112, 113, 114, 115, 116, 117, 118};
    for (int power = -1; power <= LastPowerId + 1; ++power) {
        Rebuild();
        // Gives dispelling a shield of god 2 to work on.
        fnAjoutePouvPerm(Rival().pLIdPouvPerm, {.iIdDieu = 2, .iIdPouv = PouvBouclier});
        // 1, 2, 1, 1 is also the address of the capital, for powers that name a second place. A
        // merge needs another bubble than the one aimed at.
        Action action = Aim(power, CibleDieu, Capital, {power == PouvFusionBulles ? 2 : 1, 2, 1, 1});
        action.iParam18 = 100;
        Use(action);
        EXPECT_EQ(Journaled(), silent.contains(power) ? 0 : 1) << "power " << power;
    }
}

TEST_F(Powers, WildActionsKeepTheRunningSums) {
    for (unsigned seed = 0; seed < 100; ++seed) {
        Rebuild();
        WildActions actions(seed);
        for (int step = 0; step < 120; ++step) {
            Action action = actions.Next();
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " step " << step << " power " << action.iIdPouvoir);
            const OwnValues before(partie);
            Dieu* user = partie.pLDieux.Find(action.iIdDieu);
            // Asked before the action runs, since its effect may change it.
            ASSERT_GE(ifnCoutAction(action, partie), 0);
            // An unknown god number falls back on god 1, while the action keeps the number it
            // drew.
            ifnExecuteAction(user ? *user : User(), action, partie);
            fnPouvPermTour(action.iIdPouvoir, partie, action);

            // A saturated sum no longer equals its parts, so the rest of this seed is given up.
            if (HasSaturatedSum(partie)) break;
            ASSERT_EQ(InhabitantFaults(partie), "");
            // A god's creation may put a new bubble in the place of an old one.
            if (action.iIdPouvoir == PouvCreationDieu) continue;
            ASSERT_EQ(before.Faults(partie, MayMigrate(action.iIdPouvoir) ? 5 : 0), "");
        }
    }
}

}  // namespace
}  // namespace vanteris::test
