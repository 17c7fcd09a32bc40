#pragma once

// What the ends of turn have in common, alone or on a network.

#include "screens/common/reserve_gauge.h"
#include "screens/common/title.h"
#include "ui/ecran.h"

namespace vanteris {

class TurnScreen : public Ecran {
protected:
    // The night sky and its music, the number of the turn and the god's reserve.
    explicit TurnScreen(Point turnAt);

    // The button that makes this turn the last.
    void OfferLastTurn();

    // Resolves one turn, to its end whatever the player does meanwhile.
    void ResolvePhases(WidgetId progress);
    // Takes all the input there is, because the rules throw away the presses that they find waiting.
    void WatchInput();
    // After each poll of those two.
    virtual void OnWatchedInput() {}
    // The rules keep a release, which therefore counts too.
    bool Hit(WidgetId button) const;

    // A turn has passed: one fewer remains, and the figures are shown anew.
    void CountTurn();

    WidgetId lastTurn;

private:
    void ShowTurn();

    Title turn;
    WidgetId reserve;
};

}  // namespace vanteris
