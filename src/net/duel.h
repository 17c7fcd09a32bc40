#pragma once

// A combat between two players: first each sends its god, then its moves, one file a round. The files wait in
// a queue, so they may arrive while the player is on another screen.

#include <string>
#include <string_view>

#include "rules/combat.h"
#include "ui/combat_state.h"

namespace vanteris {

// Where the combat screen writes the moves of a round (`WriteCombatMoves`).
std::string CombatStepPath(int iIdDieu, int iIdAdversaire);

// Sends the player's god as it stands, which opens the combat.
void fnEcritEnvoiCombat(Partie& partie, const Dieu& dieu, int iIdAdversaire);
// Sends the file at `CombatStepPath`, and deletes it.
void ifnEnvoiCombat(Partie& partie, int iIdDieu, int iIdAdversaire);

enum class AttenteCombat {
    EnCours,
    Recu,
    Abandon,  // the opponent is busy or gone: the combat is over, without a result
};
// Both waits call this after each poll. The first file is read over the opponent's record; each later one
// replaces the moves.
AttenteCombat ifnChargeResultatCombat(Partie& partie, RecordList<Action>& moves);

// Every combat ends with this, against a robot too, before its outcome is applied; `Continue` when it is
// given up. It clears `bCombatDivin` and, in a network game, tells whoever must know, orders included.
void EndCombat(Partie& partie, int iIdAdversaire, ResultatCombat result);

// For the handlers.

// From now on, the files of this god alone are kept.
void OpenDuel(int iIdAdversaire);
// Ends the wait, if this god is the opponent.
void OpponentLeft(int iIdDieu);
// Forgets the combat, and tells nobody.
void CloseDuel(Partie& partie);
// The host passes a player's file on, or keeps it when it is the opponent.
void ifnRecoitCombatDivin(Partie& partie, std::string_view player, std::string_view path);
void QueueCombatStep(const Partie& partie, std::string_view path);

}  // namespace vanteris
