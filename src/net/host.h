#pragma once

// The host seats the players, collects their orders and sends them each turn's results. Names and paths come
// without their quotes, and none is trusted.

#include <string>
#include <string_view>
#include <vector>

namespace vanteris {

struct Partie;

// Whether a game or a god can go by this name, which ends up in paths and in quoted words.
bool IsNetworkName(std::string_view name);
// The chaos god's name is taken besides.
bool IsNetworkGodName(std::string_view name);

// Announces the game. If it cannot be hosted, a box and `PhaseConnexionFermee` follow.
void fnEnvoiServeur(std::string_view gameName, std::string_view godName);
// Seats a player, or takes back one who was cut off. The first, `HostPlayerName`, sets up an empty game that
// has only its name. False for a refusal.
bool ifnInscritJoueur(Partie& partie, std::string_view player, std::string_view godName);
// The confirmed names, by god number: the rows of the waiting room.
std::vector<std::string> NomsDieuxInscrits();
// Leaves the waiting room for the god creation screen.
void ifnEnvoiPremierTour();

// Orders are collected all through a turn. The host's screen sets `PhaseOrdresAttendus`, calls
// `ifnEnvoiOrdres` and waits for `PhaseOrdresComplets`; if it leaves before, it sets `PhaseAucune`. It then
// resolves the turn and calls this, which sets `PhaseResultats`. `PhaseNouveauTour` follows, maybe at once.
void fnEnvoiTousResultats(Partie& partie);

// The handlers.
enum class Accuse { Parametres, Ordres, Resultats };
void ifnAccuseReception(Partie& partie, std::string_view player, Accuse what);
void ifnAbandonDebut(Partie& partie, std::string_view player);
void fnRecoitAbandonDieu(Partie& partie, std::string_view player);
// Keeps what the player may order, if these are the orders of this turn, and acknowledges them.
void fnChargeOrdresJoueur(Partie& partie, std::string_view player, std::string_view path);
void ifnRelaieMessageDivin(Partie& partie, std::string_view path);

}  // namespace vanteris
