/*
 * Builds the gauge of the god's flux and brings it up to date, and builds a plain one for
 * progress.
 */
#include "screens/common/reserve_gauge.h"

#include "state/dieu.h"
#include "state/selection.h"
#include "ui/ecran.h"

namespace vanteris {

WidgetId AddReserveGauge(Ecran& screen, Point at, const WidgetOptions& options) {
    if (!pMemDieu) return {};
    return screen.AddDoubleGauge(at, pMemDieu->iFluxDivin, pMemDieu->iMaxFlux, pMemDieu->iSeuilSommeil,
                                 options);
}

void UpdateReserveGauge(Ecran& screen, WidgetId gauge) {
    // Only the flux is followed: a new maximum or threshold needs a new gauge, such as
    // `TurnScreen::CountTurn` adds.
    if (pMemDieu && screen.GetDoubleGaugeValue(gauge) != pMemDieu->iFluxDivin)
        screen.SetDoubleGaugeValue(gauge, pMemDieu->iFluxDivin);
}

WidgetId AddProgressGauge(Ecran& screen) {
    constexpr Point Place = {253, 400};
    constexpr Rgb Green = {72, 170, 0};
    return screen.AddGauge(Place, 0, 100, Green);
}

}  // namespace vanteris
