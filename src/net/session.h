#pragma once

// What every screen needs to know of a network game.

#include "state/reseau.h"

namespace vanteris {

struct Partie;

// The handlers of network messages steer the waiting screens through this.
enum PhaseReseau : int {
    PhaseAucune = -1,
    PhaseDebutPartie = 0,
    PhaseNouveauTour = 1,
    PhaseOrdresComplets = 2,  // host: the turn must now be resolved
    PhaseResultats = 3,       // host: results sent; client: orders sent, or results loaded
    PhaseOrdresAttendus = 4,  // host: ready to resolve; client: the full game was asked for
    PhaseLoginRefuse = 5,
    PhaseConnexionFermee = 6,
    PhaseParametresCharges = 8,
    PhaseEchec = 9,
};
inline PhaseReseau iPhaseReseau = PhaseAucune;

// A handler's question box is open.
inline bool bQuestionReseau = false;

// Sends what the player has done since the last sending. The host only counts itself in.
void ifnEnvoiOrdres(Partie& partie);
// Whether a client has done so in this turn, after which it can still be drawn into a combat.
inline bool bOrdresEnvoyes = false;

// Ends the connection and forgets the network game, but frees nothing; harmless in a solo game. For defeat,
// victory, an abandoned wizard, a new game and a load.
void LeaveNetworkGame();

// This machine hosts the game, and its own god has lost.
bool HostIsBeaten();
// This machine's god has lost, but the others still need their host: in place of leaving the game, it goes to
// `InterFinTourServeur` and resolves their turns.
bool HostMustStay();

}  // namespace vanteris
