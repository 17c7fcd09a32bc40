// The end of turn of a solo game, as many times in a row as `iToursRestants` says.

#include <algorithm>
#include <numeric>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/pump.h"
#include "base/settings.h"
#include "base/text.h"
#include "engine/sound/sound.h"
#include "rules/turn/fin_tour.h"
#include "screens/common/look.h"
#include "screens/common/reserve_gauge.h"
#include "screens/common/running_game.h"
#include "screens/common/turn_outcome.h"
#include "screens/entries.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/saved_game.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point InterruptAt = {320, 20};
constexpr ButtonStates InterruptFrames = {0, 2, 2};
constexpr Point TurnAt = {320, 80};
constexpr Point CaptionAt = {320, 180};
constexpr Point TracePromptAt = {320, 270};
constexpr Point LastTurnAt = {320, 340};
constexpr Point ProgressAt = {253, 400};
constexpr Rgb ProgressColour = {0x00, 0xAA, 0x48};

class EcranFinTour : public Ecran {
public:
    void Run() override {
        if (!pMemDieu) return DiscardGame();
        Open();
        while (!stopping && !bSortieEcran) PlayTurn();
        if (!durations.empty()) ReportDurations();
        FileDelete(GamePath(OrdersFile));
        RemoveAllWidgets();

        if (!pMemDieu || bQuitter) return DiscardGame();
        ReturnToWorld(*pMemDieu);
        ShowTurnOutcome(*this, *pMemDieu);
    }

private:
    void Open() {
        SetBackground(NightSky);
        PlayScreenMusic("MUS\\FTOUR.WAV");
        SetInteractive(interrupt, iToursRestants > 0);
        AddText(UiText(TxtResolvingTurn), CaptionAt, CentredText(Font::Small, HalfGlow));
        if (iToursRestants != 1 && !pMemDieu->bEndormi) lastTurn = AddTextButton(UiText(TxtStopAfterTurn), LastTurnAt);
        cInter = InterFinTour;
        EscapePressed = false;
    }

    void PlayTurn() {
        WatchForStop();
        fnSauvegardePartie(AutoFolder, false);
        ShowTurn();
        const std::uint32_t start = platform::Ticks();
        ResolvePhases();
        if (cDebug > 0) TraceDuration((platform::Ticks() - start) / 1000);

        RemoveWidget(reserve);
        reserve = AddReserveGauge(*this);
        if (iToursRestants > 0) {
            --iToursRestants;
            ShowTurn();
        }
        if (iToursRestants == 0 || !pMemDieu || pMemDieu->iCodeFinTour != FinTourOrdinaire) stopping = true;
        Refresh();
    }

    // A stop never cuts a turn short.
    void ResolvePhases() {
        const int phases = ifnFinTour(PartieEnCours, CountPhases);
        for (int phase = 1; phase > 0; phase = ifnFinTour(PartieEnCours, phase)) {
            SetGaugeValue(progress, phase * 100 / phases);
            Refresh();
            WatchForStop();
        }
    }

    // Takes all the input there is, because the rules throw away the presses that they find waiting. They keep a
    // release, which therefore counts too.
    void WatchForStop() {
        const auto hit = [this](WidgetId button) { return Pressed(button) || GetEvent(button) == platform::MsgLeftUp; };
        do {
            PollEvents();
            if (CloseRequested()) bQuitter = true;
            if (hit(lastTurn)) iToursRestants = 0;
            stopping |= bQuitter || hit(lastTurn) || hit(interrupt) || lastMessage == platform::MsgRightDown ||
                        KeyPressed(platform::KeyEscape);
        } while (platform::MessageWaiting());
    }

    void ShowTurn() { SetText(turn, Format("%d", PartieEnCours.iCptTour)); }

    void TraceDuration(std::uint32_t seconds) {
        durations.push_back(seconds);
        AddDebugLine(
            Format(FromUtf8("Durée effective de la fin du tour %d : %d secondes"), PartieEnCours.iCptTour, seconds));
    }

    void ReportDurations() {
        const auto [least, most] = std::ranges::minmax(durations);
        const std::size_t mean = std::reduce(durations.begin(), durations.end()) / durations.size();
        AddDebugLine(Format("Min : %d, Max : %d, Moyenne %d. (en secondes)", least, most, mean));
        AddText("Appuyez sur une touche ou bien alors agitez le mulot pour continuer.", TracePromptAt,
                CentredText(Font::Small));
        while (!bQuitter && !PollEvents()) Refresh();
        if (CloseRequested()) bQuitter = true;
    }

    bool stopping = false;
    std::vector<std::uint32_t> durations;  // of each turn, in seconds, at a trace level
    WidgetId interrupt = AddImageButton(LoadSprite("INTER\\newgame.spr"), InterruptFrames, InterruptAt,
                                        {.help = UiText(TxtInterruptTurns)});
    WidgetId turn = AddText("", TurnAt, CentredText(Font::Large, HalfGlow));
    WidgetId lastTurn;
    WidgetId progress = AddGauge(ProgressAt, 0, 100, ProgressColour);
    WidgetId reserve = AddReserveGauge(*this);
};

}  // namespace

void ExecuteFinTour() { Execute<EcranFinTour>(); }

}  // namespace vanteris
