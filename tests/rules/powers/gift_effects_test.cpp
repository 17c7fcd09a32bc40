/*
 * Follows energy, objects and actions through the powers that hand them on, and through the calls
 * around them that charge a god. Use runs an effect and takes no price for it, whereas
 * ifnExecuteAction and ifnChangeInter charge the user. Grants repeat what is recorded in the
 * action lists of places, so their tests fill these lists first.
 */
#include "rules/execution.h"
#include "rules/observation.h"
#include "rules/powers/fixture.h"
#include "rules/powers/repetitions.h"

namespace vanteris::test {
namespace {

using Grants = PowersTest;

TEST_F(Grants, RepeatDeedsOnEveryOtherPlaceOfTheirScope) {
    const struct {
        // How many nodes a repeated deed reaches: the moon alone, then the special node as well,
        // then also node 2 of bubble 2.
        int power, nodes;
    } cases[] = {{PouvExauceBulleClasse0, 1}, {PouvExauceBulle, 2}, {PouvExauceMultivers, 3}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.power);
        Rebuild();
        ifnCreeNode(partie, 1, *At(Domain).bulle, NodeSpecial, 11, 0, 0);
        SetBaseCost(PouvTsunami, 7);
        Use(Aim(PouvCroissance, CibleNode, Planet));
        Use(Aim(PouvTsunami, CibleHabitant, Town));
        Action unique = Aim(PouvDeluge, CibleNode, Moon);
        // A deed that is not duplicable stays where it is, so it adds nothing to the counts below.
        unique.bDuplicable = 0;
        Use(unique);

        const Action grant = Aim(each.power, CibleBulle, Domain);
        // Two more cities get the deed that costs 7. With one node that makes 40 + 14 = 54, and 94
        // with the grant's own 40.
        const int repeated = each.nodes * 40 + 2 * 7;
        EXPECT_EQ(Cost(grant), 40 + repeated);
        EXPECT_EQ(Use(grant), repeated);
        EXPECT_EQ(User().iFluxDivin, 10000);
        EXPECT_EQ(Journaled(), 3 + each.nodes + 2 + 1);
        EXPECT_EQ(At(Planet).node->pLPouvPerm.Count(), 1);
        EXPECT_EQ(At(Moon).node->pLActions.Count(), 2);
        EXPECT_EQ(At({1, 2, 2, 1}).ville->pLPouvPerm.Count(), 1);
    }
}

TEST_F(Grants, PlayTheCheapestFirstUntilTheFluxRunsOut) {
    SetBaseCost(PouvFertilite, 90);
    SetBaseCost(PouvDeluge, 95);
    SetBaseCost(PouvSterilite, 100);
    for (int power : {PouvSterilite, PouvDeluge, PouvFertilite, PouvCroissance})
        Use(Aim(power, CibleNode, Planet));
    User().iFluxDivin = 200;
    // The deeds would cost 40, 90, 95 and 100 on the moon. 40 + 90 fits into 200, and 95 more
    // would need 225.
    EXPECT_EQ(Use(Aim(PouvExauceBulle, CibleBulle, Domain)), 40 + 90);
    EXPECT_EQ(User().iFluxDivin, 200);

    // Only what leaves more than the sleep threshold is even ranked.
    User().iFluxDivin = 140;
    // Even the cheapest deed would leave just 100.
    EXPECT_EQ(Use(Aim(PouvExauceBulle, CibleBulle, Domain)), 0);
}

TEST_F(Grants, NeverRepeatThemselves) {
    Use(Aim(PouvExauceMultivers, CibleBulle, Domain));
    Use(Aim(PouvExauceBulle, CibleNode, Planet));
    Use(Aim(PouvExauceBulleClasse0, CibleBulle, Domain));
    const Action grant = Aim(PouvExauceMultivers, CibleBulle, Domain);
    // One of the three recorded grants is repeated, PouvExauceBulleClasse0, on bubble 2.
    EXPECT_EQ(Cost(grant), 40 + 40);
    EXPECT_EQ(Use(grant), 40);
    EXPECT_EQ(At(Abroad).bulle->pLActions.First()->iIdPouvoir, PouvExauceBulleClasse0);
}

TEST_F(Grants, AreBounded) {
    for (int deed = 0; deed < MaxRepetitions; ++deed)
        At(Town).ville->pLActions.Append(Aim(PouvPassif11, CibleVille, Town));
    // Each deed in Town could go to two other cities, but no more than MaxRepetitions are counted.
    EXPECT_EQ(Cost(Aim(PouvExauceBulle, CibleBulle, Domain)), 40 + 40 * MaxRepetitions);
}

using Gifts = PowersTest;

TEST_F(Gifts, MoveEnergy) {
    Use(Aim(PouvDonEnergie, CibleDieu, {}, {10500}));
    EXPECT_EQ(std::tuple(User().iFluxDivin, Rival().iFluxDivin), std::tuple(-500, 11500));
    Use(Aim(PouvConversion, CibleSoi, {}, {70, 80}));
    EXPECT_EQ(std::tuple(User().iFluxDivin, User().iEssence), std::tuple(70, 80));
    Use(Aim(PouvMana96, CibleNode, Planet, {5, 25000}));
    // There is no node 9, so the essence stays at 5 instead of becoming 6.
    Use(Aim(PouvMana97, CibleNode, {1, 9}, {6, 0}));
    const Node& node = *At(Planet).node;
    EXPECT_EQ(std::tuple(User().iEssence, node.iMana, node.iNiveauMana), std::tuple(5, 25000, 2));
}

TEST_F(Gifts, AnObjectIsEnchantedAtTheUsersRank) {
    Action enchant = Aim(PouvEnchanteObjet, CibleSoi);
    enchant.iIdObjet = 4;
    // The user does not own object 4 yet: this use is journaled but enchants nothing.
    Use(enchant);
    Use(Aim(PouvDonObjet, CibleSoi, {}, {4}));
    Use(enchant);
    const auto& powers = User().pLObj.Find(4)->pLPouvObj;
    ASSERT_EQ(powers.Count(), 1);
    EXPECT_EQ(std::tuple(powers.First()->iIdPouv, powers.First()->iNiveau), std::tuple(67, 5));
    EXPECT_EQ(Journaled(), 3);
}

using Observation = PowersTest;

TEST_F(Observation, OfAForeignBubbleIsChargedEvenIntoDebt) {
    User().iFluxDivin = 10;
    // From 127 the counter goes round, so the new screen lands at index 0 of both stacks.
    cCptInter = User().cCptInter = 127;
    EXPECT_EQ(ifnChangeInter(InterMultivers, InterNode, 2, 2, -1, -1, &User(), true), InterNode);
    EXPECT_EQ(std::tuple(User().iFluxDivin, User().iFluxDepense, User().bEndormi), std::tuple(-30, 40, 1));
    EXPECT_EQ(std::tuple(User().cInter, User().iSelBulle, User().iSelNode), std::tuple(InterNode, 2, 2));
    EXPECT_EQ(User().pLIdDieuxConnus, Ident({2}));
    EXPECT_EQ(User().pLActions.Count(), 1);
    EXPECT_EQ(std::tuple(acPileInter[0], User().acPileInter[0]), std::tuple(InterNode, InterNode));
}

TEST_F(Observation, IsFreeAtHomeAndAbsentFromOtherScreens) {
    ifnChangeInter(InterMultivers, InterNode, 1, 2, -1, -1, &User(), false);
    ifnChangeInter(InterNode, InterCredo, 2, 2, -1, -1, &User(), true);
    EXPECT_EQ(User().iFluxDivin, 10000);
    EXPECT_TRUE(User().pLIdDieuxConnus.empty());
    EXPECT_EQ(Journaled(), 0);

    User().iFluxDivin = 0;
    for (int ending : {InterDefaite, InterRestart})
        ifnChangeInter(InterNode, ending, 1, 2, -1, -1, &User(), true);
    EXPECT_FALSE(User().bEndormi);
    EXPECT_EQ(ifnChangeInter(InterNode, InterVille, 1, 2, 1, 1, nullptr, true), InterVille);
}

using Execution = PowersTest;

TEST_F(Execution, ChargesAUseAsItsEffectLeftIt) {
    Action shield = Aim(PouvBouclier, CibleBulle, Domain);
    // No level was chosen, so the effect sets it to the user's rank, 5, and the price is worked
    // out after that.
    EXPECT_EQ(ifnExecuteAction(User(), shield, partie), 5 * 40);
    Action purchase{.iIdPouvoir = PouvFleau};
    EXPECT_EQ(ifnExecuteAction(User(), purchase, partie), 500);
    EXPECT_TRUE(User().pLIdPouv.Contains(PouvFleau));
    EXPECT_EQ(User().iFluxDivin, 10000 - 700);
}

TEST_F(Execution, AHandOverGivesEveryPlaceAway) {
    Action cession{.cClasse = ActionCession, .iIdDieu = 1, .iIdDieuCible = 2};
    ifnExecuteAction(User(), cession, partie);
    const Lieu lieu = At(Capital);
    for (const Site* site : std::array<Site*, 4>{lieu.bulle, lieu.node, lieu.pop, lieu.ville})
        EXPECT_EQ(site->iIdDieu, 2);
    // To the new god the 3000 people of the city are all heretics.
    EXPECT_EQ(*lieu.ville->pLFoi.Last(), Foi({.iIdDieu = 2, .heretiques = 3000}));
    EXPECT_TRUE(User().bElimine);
}

}  // namespace
}  // namespace vanteris::test
