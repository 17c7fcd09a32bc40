#pragma once

#include "ui/widgets.h"

namespace vanteris {

class Ecran;

constexpr Point ReserveGaugePlace = {253, 450};

// The flux of the player's god against its maximum, with the threshold of sleep. None without a god.
WidgetId AddReserveGauge(Ecran& screen, Point at = ReserveGaugePlace, const WidgetOptions& options = {});
// Cheap while the flux is unchanged.
void UpdateReserveGauge(Ecran& screen, WidgetId gauge);

// A percentage of work done, just above that gauge.
WidgetId AddProgressGauge(Ecran& screen);

}  // namespace vanteris
