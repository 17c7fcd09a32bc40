/*
 * Builds the player's moves from the two gods' current records and prices them; PowerMove extends
 * CombatMove, and WithinReserve relies on MoveCost.
 */
#include "screens/common/combat_moves.h"

#include "rules/powers/costs.h"
#include "state/partie.h"
#include "state/selection.h"
#include "ui/combat_state.h"

namespace vanteris {

Action CombatMove(ClasseAction kind) {
    return {.cClasse = kind,
            .iTypeCible = CibleDieu,
            .iIdDieu = pMemDieu->iIdent,
            .iIdDieuCible = pMemDieuCible->iIdent};
}

Action PowerMove(int power) {
    Action move = CombatMove(ActionPouvoir);
    move.iIdPouvoir = power;
    move.cRangDieu = pMemDieu->cRang;
    move.cRangCible = pMemDieuCible->cRang;
    return move;
}

// Takes a copy, so pricing cannot alter the caller's move.
int MoveCost(Action move) { return ifnPouvCout(move.iIdPouvoir, *pMemDieu, PartieEnCours, move); }

// Strict: with a reserve of 50, a move costing 50 is refused.
bool WithinReserve(const Action& move) { return MoveCost(move) < iFluxCombat; }

}  // namespace vanteris
