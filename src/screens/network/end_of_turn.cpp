// The end of turn of a network game: the orders leave, the host resolves them, and the next turn begins for
// all.

#include "base/settings.h"
#include "net/chat.h"
#include "net/client.h"
#include "net/host.h"
#include "net/session.h"
#include "rules/messages/texts.h"
#include "screens/common/look.h"
#include "screens/common/running_game.h"
#include "screens/common/turn_outcome.h"
#include "screens/common/turn_screen.h"
#include "screens/entries.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point TitleAt = {320, 50};
constexpr Point HostTurnAt = {320, 80};
constexpr Point ClientTurnAt = {320, 110};
constexpr Point AsleepAt = {320, 80};
constexpr Point StatusAt = {320, 180};
constexpr Point BeatenNoticeAt = {320, 225};
constexpr Point DisconnectAt = {320, 300};

// Records where the god stands when the next turn begins. Coming from no screen, it costs nothing.
void PostObservation(int screen) {
    if (!pMemDieu) return;
    ActionCourante = {.cClasse = ActionPouvoir,
                      .iIdPouvoir = PouvObservation,
                      .iTypeCible = CibleSoi,
                      .iIdDieu = pMemDieu->iIdent,
                      .iIdDieuCible = pMemDieu->iIdent,
                      .cInterCible = static_cast<std::int8_t>(screen)};
    ViseAdresse(ActionCourante,
                {pMemDieu->iSelBulle, pMemDieu->iSelNode, pMemDieu->iSelPop, pMemDieu->iSelVille});
    ifnPosteAction(*pMemDieu, PartieEnCours, ActionCourante);
}

class EcranFinTourReseau : public TurnScreen {
protected:
    EcranFinTourReseau(Point turnAt, UiString waiting) : TurnScreen(turnAt) {
        AddText(UiText(TxtEndOfTurn), TitleAt, CentredText(Font::Medium));
        SetText(status, UiText(waiting));
    }

    // Sends the orders of one more turn.
    virtual void EndTurn() = 0;
    // The player asks for no more turns.
    virtual void Stop() {
        iToursRestants = 0;
        RemoveWidget(lastTurn);
    }

    void OnEscape() override { Stop(); }

    void OnEvent() override {
        if (Clicked(lastTurn)) Stop();
        if (Clicked(disconnect)) Disconnect();
    }

    void OfferDisconnection() { disconnect = AddTextButton(UiText(TxtDisconnect), DisconnectAt); }

    void Disconnect() {
        DiscardGame();
        Leave();
    }

    // The host has begun the next turn.
    void BeginTurn() {
        iPhaseReseau = PhaseAucune;
        CountTurn();
        if (!pMemDieu || pMemDieu->iCodeFinTour != FinTourOrdinaire) iToursRestants = 0;
        if (pMemDieu) PostObservation(pMemDieu->cInter);
        if (iToursRestants != 0) return EndTurn();
        turnsOver = true;
        Leave();
    }

    // `cInterSuivant` is the view that the player comes back to if nothing has befallen its god.
    void ShowOutcome() {
        RemoveAllWidgets();
        // Another god has won, and this one only serves it.
        if (PartieEnCours.iCptTour == TourPartieFinie && pMemDieu->iIdPere > 0) return Leave(InterDefaite);
        ShowTurnOutcome(*this, *pMemDieu);
        if (bPartieReseau && !bSortieEcran) PostObservation(cInterSuivant);
    }

    bool turnsOver = false;
    WidgetId status = AddText("", StatusAt, CentredText(Font::Small));

private:
    WidgetId disconnect;
};

class EcranFinTourServeur : public EcranFinTourReseau {
public:
    EcranFinTourServeur() : EcranFinTourReseau(HostTurnAt, TxtWaitingForOrders) {}

    void Run() override {
        if (!bPartieReseau || !bServeur) return DiscardGame();
        if (beaten) {
            AddWrappedText(ifnTexteMsg("ER001201"), BeatenNoticeAt, 440, 18, CentredText(Font::Small));
            OfferDisconnection();
        } else if (iToursRestants != 1) {
            OfferLastTurn();
        }
        EndTurn();
        Loop();

        // Away from this screen, the last orders to come in must not start the resolution.
        iPhaseReseau = PhaseAucune;
        if (bQuitter || bSortieEcran || !bPartieReseau) return;
        if (!pMemDieu) return DiscardGame();
        ReturnToWorld(*pMemDieu);
        if (turnsOver) return ShowOutcome();
        PostObservation(cInterSuivant);
    }

private:
    void EndTurn() override {
        SetGaugeValue(progress, 0);
        SetText(status, UiText(TxtWaitingForOrders));
        iPhaseReseau = PhaseOrdresAttendus;
        ifnEnvoiOrdres(PartieEnCours);
    }

    // Until all the orders are in, the host can still go back to its worlds.
    void Stop() override {
        if (beaten) return;
        EcranFinTourReseau::Stop();
        if (iPhaseReseau == PhaseOrdresAttendus) Leave();
    }

    void OnFrame() override {
        if (iPhaseReseau == PhaseOrdresComplets && !bQuitter) Resolve();
        if (iPhaseReseau != PhaseNouveauTour) return;
        if (!beaten) return BeginTurn();
        CountTurn();
        HostMustStay() ? EndTurn() : Disconnect();
    }

    void Resolve() {
        // The last orders came in while the player was being asked to talk: too late for that.
        if (bSortieEcran) CallOffMeeting(PartieEnCours);
        bSortieEcran = false;
        SetText(status, UiText(TxtResolvingTurn));
        ResolvePhases(progress);
        fnEnvoiTousResultats(PartieEnCours);
    }

    void OnWatchedInput() override {
        if (CloseRequested()) Quit();
        if (KeyPressed(platform::KeyEscape) || Hit(lastTurn)) Stop();
    }

    // It then only resolves the turns of the others.
    const bool beaten = HostIsBeaten();
    WidgetId progress = AddProgressGauge(*this);
};

class EcranFinTourClient : public EcranFinTourReseau {
public:
    EcranFinTourClient() : EcranFinTourReseau(ClientTurnAt, TxtWaitingForResults) {}

    void Run() override {
        if (!bPartieReseau || bServeur || !pMemDieu) return DiscardGame();
        if (pMemDieu->bEndormi) AddText(UiText(TxtAsleep), AsleepAt, CentredText(Font::Small));
        if (bModeEnLigne) OfferDisconnection();
        if (iToursRestants != 1) OfferLastTurn();
        if (!bResultatsRecus) EndTurn();
        Loop();

        if (!turnsOver) return;
        if (!pMemDieu) return DiscardGame();
        fnRetireInterFinTour(*pMemDieu);
        ifnRelitSelectionDieu();
        if (!ifnEstInterMonde(cInterSuivant)) cInterSuivant = InterHautLieu;
        ShowOutcome();
    }

private:
    void EndTurn() override {
        iPhaseReseau = PhaseResultats;
        ifnEnvoiOrdres(PartieEnCours);
    }

    void OnFrame() override {
        if (iPhaseReseau != PhaseNouveauTour || Leaving()) return;
        bResultatsRecus = false;
        BeginTurn();
    }
};

}  // namespace

void ExecuteFinTourServeur() { Execute<EcranFinTourServeur>(); }
void ExecuteFinTourClient() { Execute<EcranFinTourClient>(); }

}  // namespace vanteris
