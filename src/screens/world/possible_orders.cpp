/*
 * Works out which orders the current selection allows. PossibleOrders checks that the selection
 * needed for the class exists, then passes it to one of three builders. Each builder tests the
 * state of the world and appends the orders that apply, so the sequence of its push_back calls is
 * the sequence of the list. Nothing is changed here, and the answer holds only as long as the
 * selection and the world stay as they are.
 */
#include "screens/world/possible_orders.h"

#include "screens/common/info_panel.h"
#include "state/partie.h"
#include "state/selection.h"
#include "state/valeurs.h"

namespace vanteris {
namespace {

constexpr int WeakFaithPercent = 50;

using Orders = std::vector<NumeroOrdre>;

// Strangers follow another god than the selected one. A missing node holds none.
bool HoldsStrangers(const Node* node) {
    return node && node->pLPop.FindIf([](const Pop& pop) { return pop.iIdDieu != iSelDieu; });
}

Orders OrdersToPeople(const Pop& pop, const Node& selected) {
    // Looked up from the population's own address. If its `bulle` or `node` is missing, the orders
    // that depend on it are left out.
    const Lieu home = TrouveLieu(PartieEnCours, AdresseDe(pop));
    // Another node of the same `bulle` counts, unless it is the centre.
    const auto isElsewhere = [&](const Node& node) {
        return node.iIdent != selected.iIdent && node.cClasseNode != NodeCentre;
    };
    Orders orders = {Ordre05};
    if (pop.iDureeGuerre != 0) orders.push_back(Ordre04);
    if (home.bulle && home.bulle->pLNodes.FindIf(isElsewhere)) orders.push_back(Ordre03);
    if (selected.iIdDieu != iSelDieu) orders.push_back(Ordre02);
    if (HoldsStrangers(home.node)) orders.push_back(Ordre01);
    return orders;
}

Orders OrdersToServant(const Dieu& servant) {
    // The place is the one the servant has selected, not the player's.
    const Node* node = TrouveLieu(PartieEnCours, {servant.iSelBulle, servant.iSelNode}).node;
    const auto needsRevival = [](const Pop& pop) { return pop.iIdDieu == iSelDieu && HasWeakFaith(pop); };
    Orders orders;
    if (node && node->pLPop.FindIf(needsRevival)) orders.push_back(Ordre08);
    if (HoldsStrangers(node)) orders.push_back(Ordre07);
    orders.push_back(Ordre06);
    return orders;
}

Orders OrdersToVassal(const Dieu& vassal, const Dieu& master) {
    // Encounters are judged from the master's side, not the vassal's.
    const auto isFoe = [&](const Dieu& god) { return ifnDieuxPeuventSeRencontrer(master, god); };
    const auto canBeTaken = [&](const Bulle& bulle) {
        const Dieu* owner = PartieEnCours.pLDieux.Find(bulle.iIdDieu);
        // A `bulle` without an owner can be taken, but one whose owner's id matches no god cannot.
        return bulle.iIdDieu == -1 || (owner && isFoe(*owner));
    };
    Orders orders;
    if (PartieEnCours.pLDieux.FindIf(isFoe)) orders.push_back(Ordre11);
    if (PartieEnCours.pLBulles.FindIf(canBeTaken)) orders.push_back(Ordre10);
    if (dfnSommeFoiDieu(vassal) > 0) orders.push_back(Ordre09);
    return orders;
}

}  // namespace

Orders PossibleOrders(ClasseOrdre classe) {
    if (classe == ClasseOrdre::Pop)
        return pMemPop && pMemNode ? OrdersToPeople(*pMemPop, *pMemNode) : Orders();
    if (!pMemDieu || !pMemDieuPantheon) return {};
    return classe == ClasseOrdre::Serviteur ? OrdersToServant(*pMemDieuPantheon)
                                            : OrdersToVassal(*pMemDieuPantheon, *pMemDieu);
}

bool HasWeakFaith(const Pop& pop) {
    FaithSums faith;
    if (const Foi* record = ifnTrouveFoiDieu(pop.iIdDieu, pop.pLFoi)) faith.Add(*record);
    // A population without a record, or with an empty one, is not weak; testing the total first
    // also avoids dividing by zero. A score of 40 out of 90 gives 44 and is weak, while 45 gives
    // 50 and is not.
    return faith.total15 != 0 && faith.score * 100 / faith.total15 < WeakFaithPercent;
}

}  // namespace vanteris
