// The duel of the player's god with another, seen through its own eyes. In each step both choose their moves,
// the rules play them against each other, and the screen shows what happened. A visit to the power picker
// interrupts a step, so what must outlast it is in ui/combat_state.h.

#include <optional>
#include <utility>

#include "engine/sound/sound.h"
#include "engine/video/combat_overlay.h"
#include "net/chat.h"
#include "net/duel.h"
#include "rules/combat_outcome.h"
#include "screens/common/look.h"
#include "screens/common/running_game.h"
#include "screens/entries.h"
#include "screens/flow/combat_console.h"
#include "screens/flow/combat_stage.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/reseau.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/power_use.h"
#include "ui/powers/animation.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point OfferPanelAt = {70, 168};
constexpr Point OfferAt = {320, 200};
constexpr int OfferWidth = 440;
constexpr int OfferLineStep = 24;
constexpr Point AcceptAt = {220, 300};
constexpr Point RefuseAt = {420, 300};

constexpr int EventCombat = 2;

// Dereferences the opponent, so it may be called only once `Run` has found one.
bool OpponentIsHuman() { return bPartieReseau && HasPlayer(*pMemDieuCible); }

// Only outcomes in which the opponent falls, surrenders or retreats have a clip; for the others
// `PlayOutcome` shows nothing more.
std::optional<GodClip> FarewellClip(ResultatCombat result) {
    switch (result) {
        case ResultatCombat::DefaiteB: return GodClip::Death;
        case ResultatCombat::RedditionB:
        case ResultatCombat::RetraiteB: return GodClip::Disappear;
        default: return std::nullopt;
    }
}

class EcranCombat : public Ecran {
public:
    // Both lists are shared state that would outlive the screen, so they are emptied whichever way
    // it is left.
    ~EcranCombat() override {
        pLActionsJoueur.Clear();
        pLActionsAdversaire.Clear();
    }

    void Run() override {
        cModeRencontre = AucuneRencontre;
        pMemDieuCible = ifnRechDieu_Nr(iIdDieuCible, PartieEnCours.pLDieux);
        // An opponent that is missing, or has no reserve left, cannot be fought: the combat is
        // closed with `Continue`, which stands for no outcome.
        if (!pMemDieu || !pMemDieuCible || pMemDieuCible->iFluxDivin <= 0) {
            EndCombat(PartieEnCours, iIdDieuCible, ResultatCombat::Continue);
            return LeaveBack();
        }
        pMemDieu->pLIdEvents.Add(EventCombat);
        pMemDieuCible->pLIdEvents.Add(EventCombat);
        iSelDieu = pMemDieu->iIdent;
        PlayScreenMusic("MUS\\COMBAT.WAV");

        // Already true when the player comes back from the power picker. The step is then taken up
        // again, without the intro and without resetting the moves and the reserve as `Open` does.
        if (bCombatDivin) {
            console.emplace(*this);
        } else {
            Open();
        }
        while (!Leaving()) PlayStep();
    }

private:
    // What the player's input means.
    enum class Moment { Watching, Choosing, Answering, Waiting };

    void Open() {
        // A challenge can arrive in the middle of a power's use.
        cPhasePouvoir = PhaseRepos;
        EndPowerAnimation();
        aActionsCombat.clear();
        bCombatDivin = true;
        bModeObjet = false;
        // Choosing moves spends this copy, not the god's own reserve, and `PlayEffects` brings it
        // level again after each step.
        iFluxCombat = pMemDieu->iFluxDivin;
        // Reading the flag also resets it, so it skips a single intro.
        if (!std::exchange(bSansIntroCombat, false)) PlayIntro();
        if (Leaving()) return;

        console.emplace(*this);
        // The console must exist by now, because `WaitForOpponent` writes its status there.
        if (OpponentIsHuman()) {
            fnEcritEnvoiCombat(PartieEnCours, *pMemDieu, iIdDieuCible);
            WaitForOpponent();
        }
        if (!Leaving()) pMemDieuCible->iFluxDebutCombat = pMemDieuCible->iFluxDivin;
    }

    void PlayIntro() {
        pMemObjet = nullptr;
        pMemDieu->iSelReserve = -1;
        HideMouseCursor();
        stage.Play(GodClip::Appear);
        Watch();
        ShowMouseCursor();
    }

    // Any poll may end the combat, and replace the world: nothing of it is touched once `Leaving`.
    void PlayStep() {
        ChooseActions();
        if (Leaving()) return;
        if (OpponentIsHuman()) {
            ifnEnvoiCombat(PartieEnCours, iSelDieu, iIdDieuCible);
            WaitForOpponent();
        } else {
            // Emptied only now, since during `ChooseActions` the console may still be describing
            // the last step's moves from this list.
            pLActionsAdversaire.Clear();
            fnCoupsCombatRobot(iIdDieuCible, iSelDieu, pLActionsAdversaire, PartieEnCours);
            // Only a robot's offer is put to the player; in a network game the received moves go
            // to the rules as they are.
            AnswerOffers();
        }
        if (Leaving()) return;

        RecordList<Combat> log;
        // Both lists must be final here, with any offer answered, because the rules play them as
        // they stand.
        const ResultatCombat result =
            ifnResoudCombat(iSelDieu, iIdDieuCible, pLActionsJoueur, pLActionsAdversaire, log, PartieEnCours);
        // Cleared only after a step is played. On the way to the picker `PlayStep` has returned
        // earlier, so the chosen moves are kept.
        aActionsCombat.clear();
        PlayEffects(log);
        // `PlayEffects` runs frames in which a poll may end the combat, so `bCombatDivin` is
        // tested before the outcome is settled.
        if (result != ResultatCombat::Continue && bCombatDivin) PlayOutcome(result);
    }

    void ChooseActions() {
        stage.ShowWaiting();
        // Set before `Follow`, which can turn it to `Watching` at once when the step is already
        // full. `RunMoment` then returns without running a frame.
        moment = Moment::Choosing;
        Follow(console->BeginStep());
        ResetInput();
        RunMoment();
        // A visit to the picker also stops here, so nothing is written for a step that is not
        // complete.
        if (Leaving()) return;

        console->EndStep("");
        pLActionsJoueur.Clear();
        for (const Action& move : aActionsCombat) ifnAjouteAction(pLActionsJoueur, move);
        WriteCombatMoves(pLActionsJoueur, CombatStepPath(iSelDieu, iIdDieuCible));
    }

    // `Pending` changes nothing, and the player goes on choosing.
    void Follow(CombatConsole::Choice choice) {
        if (choice == CombatConsole::Choice::Made) moment = Moment::Watching;
        if (choice == CombatConsole::Choice::NeedsPicker) Leave(InterChoixPouvoir);
    }

    // Accepting a surrender drops the player's moves; a robot that is refused flees.
    void AnswerOffers() {
        Action* offer =
            pLActionsAdversaire.FindIf([](const Action& move) { return move.cClasse == ActionReddition; });
        if (!offer) return;

        WidgetId panel = AddImage(LoadSprite("INTER\\MenuInfoTexte.spr"), 0, OfferPanelAt);
        WidgetId question = AddWrappedText(UiText(TxtSurrenderOffered), OfferAt, OfferWidth, OfferLineStep,
                                           CentredText(Font::Medium, WhiteGlow));
        accept = AddTextButton(UiText(TxtAcceptSurrender), AcceptAt);
        refuse = AddTextButton(UiText(TxtRefuseSurrender), RefuseAt);
        moment = Moment::Answering;
        RunMoment();
        for (WidgetId* widget : {&panel, &question, &accept, &refuse}) RemoveWidget(*widget);

        if (accepted) {
            // With the player's moves gone, the surrender stays in the opponent's list for the
            // rules to play.
            pLActionsJoueur.Clear();
        } else {
            // Changes the move inside the opponent's list, so the rules see a retreat instead of a
            // surrender.
            offer->cClasse = ActionRetraite;
        }
    }

    // For the other player's god at first, and then for its moves.
    void WaitForOpponent() {
        stage.ShowWaiting();
        console->EndStep(UiText(TxtWaitingForAnswer));
        moment = Moment::Waiting;
        AttenteCombat wait = AttenteCombat::EnCours;
        // Looks for an answer once a frame. `Leaving` comes before the lookup because the frame
        // may have replaced the world it reads.
        while (wait == AttenteCombat::EnCours) {
            RunFrame();
            if (Leaving()) return;
            wait = ifnChargeResultatCombat(PartieEnCours, pLActionsAdversaire);
        }
        moment = Moment::Watching;
        console->EndStep("");
        // Any other end of the wait brings no moves, so the code below closes the combat without a
        // winner.
        if (wait == AttenteCombat::Recu) return;

        stage.Play(GodClip::Disappear);
        // Closed before the clip is watched, so it holds even if the player leaves meanwhile.
        EndCombat(PartieEnCours, iIdDieuCible, ResultatCombat::Continue);
        Watch();
        if (!Leaving()) LeaveForTheWorld();
    }

    void PlayEffects(const RecordList<Combat>& log) {
        // Each line plays to its end before the next, since `StartEffect` replaces whatever is
        // still running.
        for (const Combat& line : log) {
            stage.StartEffect(line);
            Watch();
            if (Leaving()) return;
        }
        // Takes the reserve the rules left, in place of the one reckoned while the moves were
        // chosen.
        iFluxCombat = pMemDieu->iFluxDivin;
        console->ShowReserve();
    }

    // The outcome holds even when the screen is told to leave before it has been shown.
    void PlayOutcome(ResultatCombat result) {
        EndCombat(PartieEnCours, iIdDieuCible, result);
        const bool victory = SettleCombat(*pMemDieu, *pMemDieuCible, result, PartieEnCours);
        if (const std::optional<GodClip> clip = FarewellClip(result)) {
            stage.Play(*clip);
            Watch();
        }
        if (Leaving()) return;
        // Victory is looked at first, then the elimination of the player's god; only when neither
        // holds does the game go on in the world.
        if (victory) return Leave(InterRestart);
        if (pMemDieu->bElimine) return Leave(InterDefaite);
        LeaveForTheWorld();
        if (result == ResultatCombat::RedditionA) LeaveLostGame();
    }

    // The encounter that led here is over too.
    void LeaveForTheWorld() {
        LeaveBack();
        // `LeaveBack` may have picked the encounter as the next screen; if so, this goes back one
        // more.
        if (cInterSuivant == InterRencontre) fnRetourInter();
    }

    // Needs `Play` or `StartEffect` before it. After `ShowWaiting` it would run until the screen
    // is left, because that clip keeps restarting.
    void Watch() {
        while (!stage.Ended() && !Leaving()) RunFrame();
    }

    // Ends when `OnEvent`, called while frames run, sets the moment back to `Watching`.
    void RunMoment() {
        while (moment != Moment::Watching && !Leaving()) RunFrame();
    }

    void OnEvent() override {
        if (Leaving()) return;
        switch (moment) {
            case Moment::Watching: return;
            case Moment::Choosing: return Follow(console->TakeInput());
            // While the other player is awaited the buttons still explain themselves, but they add
            // no moves.
            case Moment::Waiting: return console->ShowHelp();
            case Moment::Answering:
                // A click elsewhere also stores false here, but only one of the two buttons ends
                // the question.
                accepted = Clicked(accept);
                if (accepted || Clicked(refuse)) moment = Moment::Watching;
        }
    }

    void OnFrame() override {
        stage.Advance();
        // There is no console yet during the intro.
        if (console) console->Update();
    }

    void Refresh() override {
        Update();
        DrawWidgets(leftHeld);
        // Drawn after the widgets so that the blows pass in front of them, and before `Present`,
        // which ends the frame.
        DrawCombatOverlay(BackBuffer);
        Present();
    }

    Moment moment = Moment::Watching;
    CombatStage stage;
    std::optional<CombatConsole> console;  // once the opponent has appeared
    WidgetId accept;
    WidgetId refuse;
    bool accepted = false;
};

}  // namespace

void ExecuteCombat() { Execute<EcranCombat>(); }

}  // namespace vanteris
