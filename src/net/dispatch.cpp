// Hands each incoming message to its handler.

#include <utility>

#include "base/pump.h"
#include "base/settings.h"
#include "net/bridge.h"
#include "net/chat.h"
#include "net/client.h"
#include "net/duel.h"
#include "net/exchange.h"
#include "net/host.h"
#include "net/messages.h"
#include "net/session.h"
#include "platform/messages.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/dispatcher.h"
#include "ui/popups.h"
#include "ui/screen_state.h"

namespace vanteris {
namespace {

std::string_view Word(const MsgReseau& message, int index) { return zelm::Unquoted(message[index]); }

void LeaveScreenFor(Inter next) {
    ForceScreen(next);
    bInterDirect = true;
}

std::optional<Answer> AskAboutClosure(Ecran& screen) {
    bQuestionReseau = true;
    const std::optional<Answer> answer = bModeEnLigne ? AskChoice(screen, "ER000401", TxtYes, TxtNo)
                                                      : AskChoice(screen, "ER001001", TxtMainMenu, TxtLeave);
    bQuestionReseau = false;
    return answer;
}

void ConnectionClosed(Ecran& screen) {
    ifnArreteReseau();
    // Once the game is over, the host has every right to go.
    if (bPartieReseau && PartieEnCours.iCptTour == TourPartieFinie) {
        if (bResultatsRecus) iPhaseReseau = PhaseNouveauTour;
        return;
    }

    const std::optional<Answer> answer = bQuestionReseau ? std::nullopt : AskAboutClosure(screen);
    LeaveNetworkGame();
    // The connection screen starts the machine again and logs in, and knows what to do with any answer.
    if (bModeEnLigne && answer == Answer::First) return LeaveScreenFor(InterConnexion);
    LeaveScreenFor(InterMenuPrincipal);
    if (!bModeEnLigne && answer == Answer::Second) bQuitter = true;
    iPhaseReseau = PhaseConnexionFermee;
}

void HostingFailed() {
    ifnArreteReseau();
    ShowNetworkFailure();
    iPhaseReseau = PhaseConnexionFermee;
}

void ifnMsgServeur(NumMsgReseau number, const MsgReseau& message, Partie& partie) {
    const std::string_view player = Word(message, 1);
    switch (number) {
        case VtClientPret: ifnInscritJoueur(partie, player, Word(message, 2)); break;
        case VtDebutPartieRecu: ifnAccuseReception(partie, player, Accuse::Parametres); break;
        case VtAbandonDebut: ifnAbandonDebut(partie, player); break;
        case VtOrdresOk: fnChargeOrdresJoueur(partie, player, Word(message, 2)); break;
        case VtAbandonDieu: fnRecoitAbandonDieu(partie, player); break;
        case VtResultatsRecus: ifnAccuseReception(partie, player, Accuse::Resultats); break;
        case VtCombatDivin: ifnRecoitCombatDivin(partie, player, Word(message, 2)); break;
        case VtMessageDivinCli: ifnRelaieMessageDivin(partie, Word(message, 1)); break;
        case VtClosed: HostingFailed(); break;
        default: break;
    }
}

void ifnMsgClient(NumMsgReseau number, const MsgReseau& message, Partie& partie, Ecran& screen) {
    const std::string_view first = Word(message, 1);
    const std::string_view second = Word(message, 2);
    switch (number) {
        case VtDebutPartie:
            // It would free the world under the running screen.
            if (!bPartieReseau) ifnRecoitDebutPartie(partie, first, second);
            break;
        case VtDebutTour:
            // Without the game's parameters this player cannot begin, and must not be waited for.
            if (!bPartieReseau && iPhaseReseau != PhaseParametresCharges) return ConnectionClosed(screen);
            iPhaseReseau = PhaseNouveauTour;
            bPartieReseau = true;
            break;
        case VtOrdresRecus:
            // A player who has gone on to a combat, or lost it, is not called back.
            if (cInter == InterFinTourClient && !bSortieEcran) cInterSuivant = InterFinTourClient;
            break;
        case VtOrdresDemandes:
            ifnEnvoiOrdres(partie);
            iPhaseReseau = PhaseEchec;
            break;
        // Hanging up on a game that does not load spares the others an endless wait.
        case VtResultatsOk:
            if (!ifnRecoitResultats(partie, first, second)) ConnectionClosed(screen);
            break;
        case VtPartieData:
            if (!ifnRecoitPartieData(partie, first, second)) ConnectionClosed(screen);
            break;
        case VtResultatCombat: QueueCombatStep(partie, first); break;
        case VtServeurLocal:
            szAdresseIPServeur = first;
            szNomPartieServeur = second;
            break;
        case VtClosed: ConnectionClosed(screen); break;
        case VtBadLogin: iPhaseReseau = PhaseLoginRefuse; break;
        case VtNextPassword: szMotDePasse = first; break;
        default: break;
    }
}

// An end-of-turn screen can be left only while it waits for the other players' orders.
bool IsTurnUnderWay() {
    if (!EstInterFinTour(cInter)) return false;
    return bServeur ? iPhaseReseau != PhaseOrdresAttendus : iPhaseReseau != PhaseResultats || bResultatsRecus;
}

bool IsFromAnotherPlayer(const MsgReseau& message) {
    const NumMsgReseau number = MessageNumber(message[0]);
    if (number == VtCombatDivin) return zelm::NumberAfter(message[2], "_A") == iIdDieuReseau;
    return number == VtChat || number == VtResultatCombat;
}

std::optional<MsgReseau> NextMessage() {
    const bool underWay = IsTurnUnderWay();
    if (auto earlier = underWay ? std::nullopt : TakeDeferredMessage()) return earlier;
    FetchNetworkMessage();
    if (!HasNetworkMessage()) return std::nullopt;
    MsgReseau message = PopNetworkMessage();
    if (!underWay || !IsFromAnotherPlayer(message)) return message;
    DeferNetworkMessage(std::move(message));
    return std::nullopt;
}

}  // namespace

bool ifnTraiteMsgReseau(Ecran& screen) {
    iMsgReseau = VtInconnu;
    // The window has every other turn, or a flood from a peer would lock the player out.
    static bool justHandled = false;
    if (std::exchange(justHandled, false) && platform::MessageWaiting()) return false;
    const std::optional<MsgReseau> message = NextMessage();
    if (!message) return false;
    justHandled = true;
    const NumMsgReseau number = MessageNumber(message->front());
    // The player cannot see a message come, so the walks of its handler must not throw a click away.
    const bool wasHeld = std::exchange(PumpHeld, true);
    if (number == VtChat) {
        ifnRecoitChat(screen, Word(*message, 1), Word(*message, 3));
    } else if (bServeur) {
        ifnMsgServeur(number, *message, PartieEnCours);
    } else {
        ifnMsgClient(number, *message, PartieEnCours, screen);
    }
    PumpHeld = wasHeld;
    // Last, because a handler's question box polls too.
    iMsgReseau = number;
    return true;
}

}  // namespace vanteris
