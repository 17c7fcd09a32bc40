/*
 * Checks where ifnPosteAction files an action and when it also writes it to the orders file. The
 * kind of target and the address together pick one journal, of a god, bubble, node, population or
 * city; the number returned is the action's place there, or -1 when no journal fits.
 */
#include "state/action_files.h"
#include "support/world.h"

namespace vanteris {
namespace {

using Journaling = test::WorldTest;

TEST_F(Journaling, FilesAnActionOnTheTargetOfItsKind) {
    Dieu &actor = AddGod(), &other = AddGod();
    const Lieu world = Settle(actor), own = SettleNursery(actor), foreign = SettleNursery(other);
    const Adresse city = AdresseDe(*world.ville), nursery = AdresseDe(*own.ville);
    const struct {
        std::vector<int> kinds;
        Adresse target;
        RecordList<Action>* list;
    } cases[] = {
        {{1, 2, 8}, city, &other.pLActions},
        {{3}, city, &world.bulle->pLActions},
        {{4, 9, 11, 12}, city, &world.node->pLActions},
        {{5}, city, &world.pop->pLActions},
        {{6, 7, 13, 14, 15, 16, 17, 18}, city, &world.ville->pLActions},
        {{4}, nursery, &foreign.node->pLActions},
        {{6}, nursery, &own.ville->pLActions},
        {{5}, nursery, nullptr},
        {{4}, {-1, 1}, nullptr},
        {{3, 4, 5, 6}, {77, 1, 1, 1}, nullptr},
        {{0, 10, 19}, city, nullptr},
    };
    std::size_t filed = 0;
    for (const auto& [kinds, target, list] : cases) {
        int number = 0;
        for (int kind : kinds) {
            SCOPED_TRACE(kind);
            Action action = UseOf(7, actor, kind, target);
            // In a nursery the god counts as well as the address: kind 4 lands on the nursery node
            // of this target god, kind 6 in the acting god's own nursery city.
            action.iIdDieuCible = other.iIdent;
            EXPECT_EQ(ifnPosteAction(actor, partie, action), list ? ++number : -1);
        }
        EXPECT_EQ(list ? list->Count() : 0, number);
        filed += number;
    }
    // Refused actions must leave no record: 3 + 1 + 4 + 1 + 8 + 1 + 1 = 19 were filed.
    EXPECT_EQ(folder.Read(OrdersFile).size(), filed * ActionImageSize);
}

TEST_F(Journaling, AUsedNumberOverwritesWithoutReachingTheOrdersFile) {
    Dieu& dieu = AddGod();
    Action action = UseOf(7, dieu);
    // The journal holds no action 5, so the post counts as new and gets number 1. Posting again
    // under 1 finds that record and replaces it.
    action.iIdent = 5;
    action.iIdent = ifnPosteAction(dieu, partie, action);
    EXPECT_EQ(action.iIdent, 1);

    action.Param(18) = 42;
    ifnPosteAction(dieu, partie, action);
    EXPECT_EQ(dieu.pLActions.First()->iParam18, 42);
    EXPECT_EQ(folder.Read(OrdersFile).size(), ActionImageSize);
}

TEST_F(Journaling, FindsOnlyAnswersByRequest) {
    RecordList<Action> actions;
    ifnAjouteAction(actions, {.cClasse = ActionPouvoir, .iIdDemande = 4});
    ifnAjouteAction(actions, {.cClasse = ActionReponse});
    ifnAjouteAction(actions, {.cClasse = ActionReponse, .iIdDemande = 4});
    EXPECT_EQ(ifnRechAction_Demande(4, actions), actions.At(3));
    // The second action is an answer that names no request, yet -1 must not match it.
    EXPECT_EQ(ifnRechAction_Demande(-1, actions), nullptr);
}

}  // namespace
}  // namespace vanteris
