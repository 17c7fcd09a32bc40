/*
 * Puts a panel of orbs on a screen and reads the mouse over them, finding each orb's widget in the
 * panel by the orb's number. `ViewStepDue` gives the pace at which a view should ask.
 */
#include "screens/common/orb_control.h"

#include "ui/ecran.h"

namespace vanteris {
namespace {

constexpr Point PanelPlace = {497, 362};

}  // namespace

void OrbControl::Show(std::initializer_list<int> orbs) {
    // Without this, a second `Show` would overwrite the only id by which the old panel can be
    // removed.
    Remove();
    panel = screen.AddOrbPanel(PanelPlace, orbs);
}

void OrbControl::Remove() { screen.RemoveWidget(panel); }

bool OrbControl::Clicked(Orb orb) const { return screen.Clicked(screen.GetGroupChild(panel, orb)); }

bool OrbControl::Held(Orb orb) const {
    return (screen.leftHeld || screen.LeftPressed()) &&
           screen.IsUnderCursor(screen.GetGroupChild(panel, orb));
}

bool OrbControl::AnyHeld() const {
    for (int orb = OrbCentre; orb <= OrbUpLeft; ++orb) {
        if (Held(static_cast<Orb>(orb))) return true;
    }
    return false;
}

double OrbControl::Turn(Orb forward, Orb backward) const {
    if (Held(forward)) return OrbTurn;
    return Held(backward) ? -OrbTurn : 0;
}

bool ViewStepDue(const Ecran& screen, Period& step) {
    if (!screen.LeftPressed()) return step.Due();
    // The next step then comes a full period after the press, not after what was left of the old
    // one.
    step.Restart();
    return true;
}

}  // namespace vanteris
