/*
 * Checks when an order has all it needs, and what it leaves behind once given. An order draws on
 * the selected population and node as well as on targets set on it, then becomes an Action in the
 * lists of those concerned and in the orders file. A pending order is held globally until it can
 * be completed.
 */
#include "ui/orders.h"

#include "state/action_files.h"
#include "support/world.h"

namespace vanteris {
namespace {

class OrdersTest : public test::WorldTest {
protected:
    OrdersTest() { pMemDieuPantheon = &subject; }
    // The pending order is global and would otherwise reach the next test.
    ~OrdersTest() override { ClearPendingOrder(); }

    Dieu& player = AddPlayer();
    Dieu& subject = AddGod();
    Lieu own = Settle(player);
    Lieu foreign = Settle(subject);
};

TEST_F(OrdersTest, EachOrderIsCompleteOnceItHasItsTarget) {
    // Even an order that needs no target, depth 0 below, is incomplete while no place is selected.
    EXPECT_FALSE(OrdreBase(Ordre05).IsComplete());
    pMemPop = own.pop;
    pMemNode = own.node;
    // How far down the target must go: bubble 1, node 2, population 3. A bubble also names its god.
    constexpr int Depths[] = {3, 0, 2, 3, 0, 2, 3, 3, 0, 1, 1};
    for (int number = Ordre01; number <= Ordre11; ++number) {
        OrdreBase order(static_cast<NumeroOrdre>(number));
        const int depth = Depths[number - 1];
        EXPECT_EQ(order.IsComplete(), depth == 0) << number;
        // Targets add up from step to step, so each check asks whether the depth reached so far is
        // enough.
        order.SetBulleCible(foreign.bulle);
        EXPECT_EQ(order.IsComplete(), depth <= 1) << number;
        order.SetNodeCible(foreign.node);
        EXPECT_EQ(order.IsComplete(), depth <= 2) << number;
        order.SetPopCible(foreign.pop);
        EXPECT_TRUE(order.IsComplete()) << number;
    }
}

TEST_F(OrdersTest, AnOrderIsFiledTwiceButSentOnce) {
    pMemPop = own.pop;
    pMemNode = foreign.node;
    OrdreBase(Ordre02).Execute();
    ASSERT_EQ(player.pLActions.Count(), 1);
    ASSERT_EQ(own.pop->pLActions.Count(), 1);
    const Action& action = *own.pop->pLActions.First();
    EXPECT_EQ(action.cClasse, 13);
    EXPECT_EQ(action.iTypeCible, 3);
    EXPECT_EQ(action.aczIdMess, "OR000201");
    EXPECT_EQ(action.iIdDieuCible, subject.iIdent);
    EXPECT_EQ(AdresseCible(action), AdresseDe(*foreign.node));
    // The parameters carry the address of the ordering population, while the target address is the
    // foreign node's.
    EXPECT_EQ((Adresse{action.iParam1, action.iParam2, action.iParam3}), AdresseDe(*own.pop));
    // One image in the file, although two lists hold the action.
    EXPECT_EQ(folder.Read(OrdersFile).size(), ActionImageSize);
}

TEST_F(OrdersTest, APendingOrderWaitsUntilItIsComplete) {
    SetPendingOrder(OrdreBase(Ordre11));
    EXPECT_FALSE(CompletePendingOrder());
    ASSERT_TRUE(GetPendingOrder());

    // Replaces the order still waiting. It completes with no place selected and no target set.
    SetPendingOrder(OrdreBase(Ordre09));
    GetPendingOrder()->SetParam(30);
    EXPECT_TRUE(CompletePendingOrder());
    EXPECT_FALSE(GetPendingOrder());
    EXPECT_EQ(cInterSuivant, InterOrdreDonne);
    ASSERT_EQ(subject.pLActions.Count(), 1);
    const Action& action = *subject.pLActions.First();
    EXPECT_EQ(action.cClasse, 14);
    EXPECT_EQ(action.iParam4, subject.iIdent);
    EXPECT_EQ(action.iParam5, 30);
}

}  // namespace
}  // namespace vanteris
