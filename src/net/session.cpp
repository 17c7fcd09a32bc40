/*
 * Hands over the player's orders at the end of a turn, dismantles the network game, and tells
 * whether a beaten host is still needed. A client sends its orders as a file, while the host only
 * acknowledges its own.
 */
#include "net/session.h"

#include "base/files.h"
#include "net/bridge.h"
#include "net/chat.h"
#include "net/client.h"
#include "net/duel.h"
#include "net/exchange.h"
#include "net/host.h"
#include "net/seats.h"
#include "state/action_files.h"
#include "state/partie.h"

namespace vanteris {

void ifnEnvoiOrdres(Partie& partie) {
    const std::string orders = GamePath(OrdersFile);
    if (!bServeur) {
        const std::string path = OrdersPath(partie, iIdDieuReseau);
        // Cleared first: if there are no orders to copy, a file left from before must not be
        // announced as new.
        FileDelete(ExchangeFile(path));
        CreateExchangeFolder(partie);
        if (FileExists(orders)) FileCopy(orders, ExchangeFile(path));
        SendLine({"VT_ORDRES_OK", path});
        FileDelete(ExchangeFile(path));
        bOrdresEnvoyes = true;
    }
    if (partie.bEnvoiGarde == 0) FileDelete(orders);
    // The host's own actions are in its world already.
    if (bServeur) ifnAccuseReception(partie, HostPlayerName, Accuse::Ordres);
}

void LeaveNetworkGame() {
    ifnArreteReseau();
    // Done while bPartieReseau still tells that there is a network game, before the state is
    // reset.
    if (bPartieReseau) CloseDuel(PartieEnCours);
    seating = {};
    bPartieReseau = bServeur = bOrdresEnvoyes = bResultatsRecus = false;
    iIdDieuReseau = iNumBulleReseau = -1;
    szIdZELMJoueur.clear();
    iPhaseReseau = PhaseAucune;
    cModeRencontre = AucuneRencontre;
}

bool HostIsBeaten() {
    const Seat* seat = FindSeat(HostPlayerName);
    return seat && !IsInGame(*seat, PartieEnCours);
}

bool HostMustStay() {
    // Being cut off does not matter here: IsInGame ignores `absent`, so a rival who may return
    // keeps the host.
    const auto playsOn = [](const Seat& seat) { return !seat.IsHost() && IsInGame(seat, PartieEnCours); };
    return bServeur && bPartieReseau && PartieEnCours.iCptTour != TourPartieFinie &&
           std::ranges::any_of(seating.seats, playsOn);
}

}  // namespace vanteris
