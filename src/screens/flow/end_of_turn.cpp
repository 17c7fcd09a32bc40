// The end of turn of a solo game, as many times in a row as `iToursRestants` says.

#include <algorithm>
#include <numeric>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/pump.h"
#include "base/settings.h"
#include "base/text.h"
#include "engine/blitters.h"
#include "screens/common/look.h"
#include "screens/common/running_game.h"
#include "screens/common/turn_outcome.h"
#include "screens/common/turn_screen.h"
#include "screens/entries.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/saved_game.h"
#include "state/selection.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point InterruptAt = {320, 20};
constexpr ButtonStates InterruptFrames = {0, 2, 2};
constexpr Point TurnAt = {320, 80};
constexpr Point CaptionAt = {320, 180};
constexpr Point EmblemAt = {320, 268};
constexpr Point TracePromptAt = {320, 270};

// Run plays turns until `stopping` is set, then reports the measured times and hands over to the
// world or discards the game. Input watched during a turn only sets flags, which the loop in Run
// reads between two calls of PlayTurn.
class EcranFinTour : public TurnScreen {
public:
    EcranFinTour() : TurnScreen(TurnAt) {}

    void Run() override {
        if (!pMemDieu) return DiscardGame();
        Open();
        while (!stopping && !bSortieEcran) PlayTurn();
        if (!durations.empty()) ReportDurations();
        FileDelete(GamePath(OrdersFile));
        RemoveAllWidgets();

        // The god is tested again because it can disappear while the turns are played.
        if (!pMemDieu || bQuitter) return DiscardGame();
        ReturnToWorld(*pMemDieu);
        ShowTurnOutcome(*this, *pMemDieu);
    }

private:
    void Open() {
        DrawSpriteFrame(LoadSprite(EmblemSprite), BackgroundBuffer, EmblemAt.x, EmblemAt.y, 0);
        SetInteractive(interrupt, iToursRestants > 0);
        AddText(UiText(TxtResolvingTurn), CaptionAt, CentredText(Font::Small, HalfGlow));
        // With exactly one turn left there is nothing to shorten, and a sleeping god gets no such
        // choice.
        if (iToursRestants != 1 && !pMemDieu->bEndormi) OfferLastTurn();
        cInter = InterFinTour;
        EscapePressed = false;
    }

    void PlayTurn() {
        WatchInput();
        // Saving comes before the phases, so the automatic save holds the game as it stood before
        // this turn was resolved.
        fnSauvegardePartie(AutoFolder, false);
        const std::uint32_t start = platform::Ticks();
        ResolvePhases(progress);
        // The unsigned difference stays right even if the tick counter wraps round during the
        // turn. The division drops the fraction: 2900 ticks count as 2 seconds.
        if (cDebug > 0) TraceDuration((platform::Ticks() - start) / 1000);

        CountTurn();
        // Only a count of exactly zero ends the series here; a negative one lets it run on until
        // something else stops it.
        if (iToursRestants == 0 || !pMemDieu || pMemDieu->iCodeFinTour != FinTourOrdinaire) stopping = true;
        Refresh();
    }

    void OnWatchedInput() override {
        if (CloseRequested()) bQuitter = true;
        if (Hit(lastTurn)) iToursRestants = 0;
        // The flag is only ever added to, so a later call without input cannot take back a request
        // to stop.
        stopping |= bQuitter || Hit(lastTurn) || Hit(interrupt) || lastMessage == platform::MsgRightDown ||
                    KeyPressed(platform::KeyEscape);
    }

    void TraceDuration(std::uint32_t seconds) {
        durations.push_back(seconds);
        AddDebugLine(Format(FromUtf8("Durée effective de la fin du tour %d : %d secondes"),
                            PartieEnCours.iCptTour, seconds));
    }

    void ReportDurations() {
        // Both minmax and the mean need at least one duration, which Run checks before calling.
        // The mean is rounded down: 2, 3 and 3 seconds give 8 / 3 = 2.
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
    WidgetId interrupt = AddImageButton(LoadSprite(SealSprite), InterruptFrames, InterruptAt,
                                        {.help = UiText(TxtInterruptTurns)});
    // ResolvePhases receives this gauge anew for each turn, so one widget serves the whole series.
    WidgetId progress = AddProgressGauge(*this);
};

}  // namespace

void ExecuteFinTour() { Execute<EcranFinTour>(); }

}  // namespace vanteris
