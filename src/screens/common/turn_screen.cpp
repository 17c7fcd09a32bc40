#include "screens/common/turn_screen.h"

#include "base/text.h"
#include "engine/sound/sound.h"
#include "rules/turn/fin_tour.h"
#include "screens/common/look.h"
#include "screens/common/reserve_gauge.h"
#include "state/partie.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point LastTurnAt = {320, 340};
constexpr Point ProgressAt = {253, 400};
constexpr Rgb ProgressColour = {0x00, 0xAA, 0x48};

}  // namespace

TurnScreen::TurnScreen(Point turnAt)
    : turn(AddText("", turnAt, CentredText(Font::Large, HalfGlow))), reserve(AddReserveGauge(*this)) {
    SetBackground(NightSky);
    PlayScreenMusic("MUS\\FTOUR.WAV");
    ShowTurn();
}

void TurnScreen::OfferLastTurn() { lastTurn = AddTextButton(UiText(TxtStopAfterTurn), LastTurnAt); }

WidgetId TurnScreen::AddProgressGauge() { return AddGauge(ProgressAt, 0, 100, ProgressColour); }

void TurnScreen::ResolvePhases(WidgetId progress) {
    const int phases = ifnFinTour(PartieEnCours, CountPhases);
    for (int phase = 1; phase > 0; phase = ifnFinTour(PartieEnCours, phase)) {
        SetGaugeValue(progress, phase * 100 / phases);
        Refresh();
        WatchInput();
    }
}

void TurnScreen::WatchInput() {
    do {
        PollEvents();
        OnWatchedInput();
    } while (platform::MessageWaiting());
}

bool TurnScreen::Hit(WidgetId button) const {
    return Pressed(button) || GetEvent(button) == platform::MsgLeftUp;
}

void TurnScreen::CountTurn() {
    RemoveWidget(reserve);
    reserve = AddReserveGauge(*this);
    if (iToursRestants > 0) --iToursRestants;
    ShowTurn();
}

// A game that is over keeps its last number.
void TurnScreen::ShowTurn() {
    if (PartieEnCours.iCptTour != TourPartieFinie) SetText(turn, Format("%d", PartieEnCours.iCptTour));
}

}  // namespace vanteris
