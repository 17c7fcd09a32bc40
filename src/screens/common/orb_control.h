#pragma once

// The panel of orbs with which the player turns or scrolls a view.

#include <initializer_list>

#include "base/sphere_geometry.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;
class Period;

enum Orb : int {
    OrbCentre,
    OrbUp,
    OrbUpRight,
    OrbRight,
    OrbDownRight,
    OrbDown,
    OrbDownLeft,
    OrbLeft,
    OrbUpLeft,
};

// What a view turns by in one step, in radians: under an orb, and left to itself.
constexpr double OrbTurn = 4 * Pi / 180;
constexpr double IdleTurn = Pi / 360;

// It must not outlive its screen.
class OrbControl {
public:
    explicit OrbControl(Ecran& owner) : screen(owner) {}
    ~OrbControl() { Remove(); }
    OrbControl(const OrbControl&) = delete;
    OrbControl& operator=(const OrbControl&) = delete;

    // Replaces the orbs shown.
    void Show(std::initializer_list<int> orbs);
    void Remove();

    bool Clicked(Orb orb) const;
    // The left button is down over it. Ask at the pace of the view's steps.
    bool Held(Orb orb) const;
    bool AnyHeld() const;
    // `OrbTurn` while the first is held, its opposite while the second is, else 0.
    double Turn(Orb forward, Orb backward) const;

private:
    Ecran& screen;
    WidgetId panel;
};

// Paces a view: true once a period, and at once on a left press.
bool ViewStepDue(const Ecran& screen, Period& step);

}  // namespace vanteris
