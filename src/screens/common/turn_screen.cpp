/*
 * Shows a turn's number and the god's reserve while the turn is resolved. `ResolvePhases`
 * alternates one phase of the rules with a repaint and a look at the input, so the screen stays
 * alive; `CountTurn` renews the figures once the turn has passed.
 */
#include "screens/common/turn_screen.h"

#include "base/text.h"
#include "engine/sound/sound.h"
#include "rules/turn/fin_tour.h"
#include "screens/common/look.h"
#include "state/partie.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point LastTurnAt = {320, 340};

}  // namespace

TurnScreen::TurnScreen(Point turnAt) : turn(*this, "", turnAt, Font::Large), reserve(AddReserveGauge(*this)) {
    SetBackground(NightSky);
    PlayScreenMusic("MUS\\FTOUR.WAV");
    ShowTurn();
}

void TurnScreen::OfferLastTurn() { lastTurn = AddTextButton(UiText(TxtStopAfterTurn), LastTurnAt); }

void TurnScreen::ResolvePhases(WidgetId progress) {
    const int phases = ifnFinTour(PartieEnCours, CountPhases);
    // Each call is given a phase and returns the next; 0 or less ends the turn.
    for (int phase = 1; phase > 0; phase = ifnFinTour(PartieEnCours, phase)) {
        // With 8 phases, phase 2 shows 25.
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
    // A new gauge also takes up a changed maximum or threshold.
    RemoveWidget(reserve);
    reserve = AddReserveGauge(*this);
    // Only a positive count goes down: 0 stays, and so does the -1 that `LeaveLostGame` sets.
    if (iToursRestants > 0) --iToursRestants;
    ShowTurn();
}

// A game that is over keeps its last number.
void TurnScreen::ShowTurn() {
    if (PartieEnCours.iCptTour != TourPartieFinie) turn.SetText(Format("%d", PartieEnCours.iCptTour));
}

}  // namespace vanteris
