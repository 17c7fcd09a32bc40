#pragma once

// A client joins a game, and each turn takes the host's world for its own.

#include <string_view>

namespace vanteris {

struct Partie;

// The results of the turn are in and the next turn has yet to be seen: the end-of-turn screen, entered now,
// must neither send orders nor touch the phase. It clears this when it consumes `PhaseNouveauTour`.
inline bool bResultatsRecus = false;

// Each game of the local network answers with a `VtServeurLocal`.
void fnEnvoiListeServeurs();
void fnEnvoiClient(std::string_view address);
// Answered by `VtNomRefuse`, `VtClosed` or `PhaseParametresCharges`.
void fnEnvoiClientPret(std::string_view godName);
// Joins, or comes back to, the game that the settings name.
void fnEnvoiInternet();
void fnEnvoiAbandonDebut(const Partie& partie);

// The handlers. Paths come without their quotes. What fails to load is never acknowledged.
void ifnRecoitDebutPartie(Partie& partie, std::string_view debutPath, std::string_view paramsPath);
bool ifnRecoitResultats(Partie& partie, std::string_view resultsPath, std::string_view messagesPath);
bool ifnRecoitPartieData(Partie& partie, std::string_view gamePath, std::string_view messagesPath);

}  // namespace vanteris
