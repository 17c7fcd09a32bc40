#pragma once

#include <cstdint>

#include "ui/period.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;

// Two arrows that lower and raise a number: at each press, and once a period while one is held.
class Stepper {
public:
    struct Range {
        int least;
        int most;
    };

    Stepper(Ecran& owner, Point downAt, Point upAt, Range allowed, std::uint32_t period);

    // Once a frame, after the poll. True when it changed the value.
    bool Step(int& value);
    void SetShade(int level);
    void SetEnabled(bool enabled);

private:
    Ecran& screen;
    Range range;
    Period repeat;
    WidgetId down;
    WidgetId up;
};

}  // namespace vanteris
