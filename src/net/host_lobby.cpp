// The host's waiting room.

#include "base/files.h"
#include "base/game_folders.h"
#include "base/random.h"
#include "base/text.h"
#include "net/exchange.h"
#include "net/host.h"
#include "net/seats.h"
#include "state/partie.h"
#include "state/reseau.h"
#include "state/saved_game.h"
#include "state/selection.h"
#include "state/tumul.h"

namespace vanteris {
namespace {

constexpr int NbJoueursMax = 16;
constexpr std::string_view ParametersFile = "PARAMS.SAV";

// Runs when the host takes the first seat. The folder is cleared before the parameters are written
// into it, and they are saved before any player's god is added, so every client starts from the
// same file.
void SetUpGame(Partie& partie) {
    seating = {};
    partie.iNbDieuxMax = NbJoueursMax;
    partie.iNiveau = 1;
    CreateExchangeFolder(partie);
    ClearNetGameFolder(szRepEchange, partie.szNomPartie);
    fnChargeRaces(partie);
    fnChargePouvoirs(partie);
    // Number 0 is kept for this god; players' seats count from 1.
    fnCreeDieuTumul(partie).iIdent = 0;
    fnSauvePartie(partie, ExchangeFile(NetworkPath(partie, ParametersFile)));
}

bool IsTaken(int Seat::*field, int number) {
    return std::ranges::find(seating.seats, number, field) != seating.seats.end();
}

// Seats are limited by bubbles as well as by `NbJoueursMax`: with 10 bubbles, at most 10 players.
// `AddSeat` relies on this to find a free bubble.
bool CanSeat(std::string_view godName, const Partie& partie) {
    const auto hasName = [=](const Seat& seat) { return EqualsIgnoringCase(seat.godName, godName); };
    return seating.stage == HostStage::Lobby &&
           std::ssize(seating.seats) < std::min(NbJoueursMax, partie.iNbBullesMax) &&
           IsNetworkGodName(godName) && std::ranges::none_of(seating.seats, hasName);
}

// Keeps the seats sorted by god number and fills gaps first: with 1, 2 and 4 taken, the newcomer
// becomes 3, at index 2. The reference is good only until the seats next change.
Seat& AddSeat(std::string_view player, std::string_view godName, const Partie& partie) {
    Seat seat{.iIdDieu = 1, .player = std::string(player), .godName = std::string(godName)};
    do {
        // Gives 1 to `iNbBullesMax`. The draw is repeated until it hits a free bubble, and
        // `CanSeat` has made sure that one is left.
        seat.iNumBulle = Rand() % partie.iNbBullesMax + 1;
    } while (IsTaken(&Seat::iNumBulle, seat.iNumBulle));
    while (IsTaken(&Seat::iIdDieu, seat.iIdDieu)) ++seat.iIdDieu;
    // Every lower number is taken.
    return *seating.seats.insert(seating.seats.begin() + seat.iIdDieu - 1, seat);
}

}  // namespace

bool IsNetworkName(std::string_view name) { return zelm::IsName(name); }

bool IsNetworkGodName(std::string_view name) {
    return IsNetworkName(name) && !EqualsIgnoringCase(name, "Tumul");
}

void fnEnvoiServeur(std::string_view gameName, std::string_view godName) {
    SendLine({"VT_SERVER", std::string(gameName), std::string(godName)});
}

bool ifnInscritJoueur(Partie& partie, std::string_view player, std::string_view godName) {
    if (player == HostPlayerName && partie.iNbDieux == 0) SetUpGame(partie);
    // A known player is refused without a message in the waiting room, and taken back once the
    // game has begun.
    if (Seat* seated = FindSeat(player)) {
        if (seating.stage == HostStage::Lobby) return false;
        WelcomeBack(*seated, partie);
        return true;
    }
    if (!CanSeat(godName, partie)) {
        SendLine({"VT_NOM_REFUSE", std::string(player)});
        return false;
    }

    Seat& seat = AddSeat(player, godName, partie);
    // The host takes directly what a client reads from its DEBUT file, and needs no
    // acknowledgement.
    if (seat.IsHost()) {
        seat.confirmed = true;
        iIdDieuReseau = seat.iIdDieu;
        iNumBulleReseau = seat.iNumBulle;
        szIdZELMJoueur = seat.player;
    } else {
        fnEnvoiDebutPartie(seat, partie);
    }
    // It holds the number until the player's own creation replaces it.
    Dieu unnamed;
    unnamed.iIdent = seat.iIdDieu;
    unnamed.szIdZELM = player;
    ifnAjouteDieu(partie.pLDieux, std::move(unnamed));
    ++partie.iNbDieux;
    return true;
}

void fnEnvoiDebutPartie(const Seat& seat, const Partie& partie) {
    const std::string path = NetworkPath(partie, Format("DEBUT_%d.TXT", seat.iIdDieu));
    // `ReadSeat` expects these three lines in this order. The file must exist before the line that
    // names it is sent.
    FileReplace(ExchangeFile(path),
                AsBytes(Format("%d\n%d\n%s\n", seat.iIdDieu, seat.iNumBulle, seat.player)));
    SendLine({"VT_DEBUT_PARTIE", seat.player, path, NetworkPath(partie, ParametersFile)});
}

void ifnAbandonDebut(Partie& partie, std::string_view player) {
    const Seat* seat = FindSeat(player);
    if (!seat || seating.stage != HostStage::Lobby) return;
    // The god goes first, since `seat` points into the vector and is no longer valid after the
    // erase.
    fnSupprimeDieu(partie.pLDieux, seat->iIdDieu, partie);
    seating.seats.erase(seating.seats.begin() + (seat - seating.seats.data()));
    --partie.iNbDieux;
}

std::vector<std::string> NomsDieuxInscrits() {
    std::vector<std::string> names;
    for (const Seat& seat : seating.seats) {
        if (seat.confirmed) names.push_back(seat.godName);
    }
    return names;
}

void ifnEnvoiPremierTour() {
    bPartieReseau = true;
    // From here on `CanSeat` refuses newcomers, and `ifnAbandonDebut` does nothing.
    seating.stage = HostStage::Orders;
    // The host's own line goes nowhere, but tells the machine of a lone host that the game has begun.
    for (const Seat& seat : seating.seats) SendLine({"VT_DEBUT_TOUR", seat.player});
    cInterSuivant = InterCreationDieu;
    ClearAutoGameFolder();
}

}  // namespace vanteris
