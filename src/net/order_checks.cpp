#include "net/order_checks.h"

#include <cmath>

#include "net/seats.h"
#include "state/batiments.h"
#include "state/partie.h"
#include "state/power_ids.h"

namespace vanteris {
namespace {

// There are as many of each, numbered from 1.
constexpr int NbPortraits = 16;
constexpr int NbObjetsDivins = 16;

template <std::size_t Width>
void Terminate(FixedText<Width>& text) {
    std::string printable = text.str();
    std::erase_if(printable, [](unsigned char c) { return c < ' '; });
    text = printable;
}

std::int8_t BoundedRank(int rank) { return static_cast<std::int8_t>(std::clamp(rank, 0, RangMax)); }

bool Uses(const Action& action, int power) {
    return (action.cClasse == ActionPouvoir || action.cClasse == ActionObjet) && action.iIdPouvoir == power;
}

// The first parameter of these powers is kept in the world, where it chooses a picture or a table's row.
bool HasKnownChoice(const Action& action) {
    const auto within = [&](int lowest, int highest) {
        return action.iParam1 >= lowest && action.iParam1 <= highest;
    };
    if (Uses(action, PouvDonObjet)) return within(1, NbObjetsDivins);
    if (Uses(action, PouvCreationNode)) return within(1, NbTerrainsPlanete);
    return !Uses(action, PouvCreationNodeSpecial) || within(NbTerrainsPlanete + 1, NbTerrains);
}

// Every player who visits a people loads its buildings and its temples. With -1 they are drawn.
void BoundLooks(Action& creation) {
    if (!IsBuildingSet(creation.iParam2)) creation.iParam2 = -1;
    if (creation.iParam3 < 0 || creation.iParam3 >= CultCount) creation.iParam3 = -1;
}

bool IsDefeat(const Action& order) {
    return order.cClasse == ActionCession || order.cClasse == ActionSoumission;
}

// Only the choices of the wizard are the player's.
Action RegisteredCreation(const Action& order, const Seat& seat, const Partie& partie) {
    const auto known = [&](int power) { return partie.pLPouvoirs.Find(power) ? power : -1; };
    return {.cClasse = ActionPouvoir,
            .iIdPouvoir = PouvCreationDieu,
            .iTypeCible = CibleSoi,
            .iIdDieu = seat.iIdDieu,
            .iIdDieuCible = seat.iIdDieu,
            .iIdBulleCible = seat.iNumBulle,
            .iParam1 = known(order.iParam1),
            .iParam2 = known(order.iParam2),
            .iParam3 = known(order.iParam3),
            .iParam4 = std::clamp(order.iParam4, 1, NbPortraits),
            .szNomDieu = seat.godName,
            .szIdZELM = seat.player};
}

// A robot, or any god without a player, is fought on the player's machine, which reports its blows, its
// guards and its defeat.
bool IsRobotOpponent(const Action& order, const Seat& seat, const Partie& partie) {
    const Dieu* robot = partie.pLDieux.Find(order.iIdDieu);
    if (!robot || HasPlayer(*robot)) return false;
    if (Uses(order, PouvDefenseDivine)) return order.iIdDieuCible == robot->iIdent;
    const bool isBlow = Uses(order, PouvFluxDivin) && order.iTypeCible == CibleDieu;
    return (isBlow || IsDefeat(order)) && order.iIdDieuCible == seat.iIdDieu;
}

}  // namespace

bool MakeSafe(Action& action) {
    const auto terminate = [](auto&... texts) { (Terminate(texts), ...); };
    terminate(action.aczIdMess, action.szNomDieu, action.szNomBulle, action.szNomNode, action.szNomPop,
              action.szNomVille, action.szIdZELM);
    action.cRangDieu = BoundedRank(action.cRangDieu);
    action.cRangCible = BoundedRank(action.cRangCible);
    if (Uses(action, PouvCreationPop)) BoundLooks(action);
    return HasKnownChoice(action) && !Uses(action, PouvCreationDieu) && std::isfinite(action.dParam1) &&
           std::isfinite(action.dParam2);
}

bool AcceptOrder(Action& order, Seat& seat, Partie& partie) {
    const bool own = order.iIdDieu == seat.iIdDieu;
    if (seat.beaten) return false;
    if (!seat.created) {
        seat.created = own && partie.iCptTour == 0 && Uses(order, PouvCreationDieu);
        if (seat.created) order = RegisteredCreation(order, seat, partie);
        return seat.created;
    }
    if (!MakeSafe(order) || !(own || IsRobotOpponent(order, seat, partie))) return false;
    order.szIdZELM = seat.player;
    seat.beaten = own && IsDefeat(order);
    return true;
}

}  // namespace vanteris
