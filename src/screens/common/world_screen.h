#pragma once

// The frame of the screens that show the world. It answers a close request, Escape, the Ankh and the reserve
// gauge, and carries a power in use. A screen adds what it shows:
//
//     void EcranExemple::Run() {
//         if (!pMemBulle) return fnRetourInter();
//         SetBackground("INTER\\sphfd.mvq");
//         ankh.UpdateAnkh();
//         ShowGauge();
//         Loop();
//     }
//     void EcranExemple::OnWorldEvent() {
//         if (orbs.Clicked(OrbCentre) && ControlsLive()) Leave(InterNode);
//     }

#include "screens/common/reserve_gauge.h"
#include "ui/ankh.h"
#include "ui/ecran.h"
#include "ui/power_list.h"
#include "ui/power_overlay.h"
#include "ui/power_use.h"

namespace vanteris {

struct Site;

constexpr Rect PowerListPlace = {362, 60, 220, 100};

class WorldScreen : public Ecran, protected AnkhHost {
protected:
    // The number chooses the Ankh's items.
    explicit WorldScreen(int screenNumber);

    // A click on it leads to the end of the turn.
    void ShowGauge(Point at = ReserveGaugePlace);
    bool GaugeClicked() const { return Clicked(gauge); }
    void HideGauge() { RemoveWidget(gauge); }
    // Fills `powerList` with the place's permanent powers, unless it is shown already.
    void ShowPowersOf(const Site& site);

    bool SmallRing() const { return ankh.Mode() == AnkhMode::Small; }
    // The view answers the mouse: neither the large ring nor a power's animation is in the way.
    bool ControlsLive() const { return SmallRing() && !bAnimPouvoir; }

    // To the main menu, unless a power's animation is playing.
    void OnEscape() override;
    // Gives the Ankh and the gauge their events, and `OnWorldEvent` all others.
    void OnEvent() override;
    virtual void OnWorldEvent() {}
    // The item has requested its screen already. By default, the screen leaves.
    virtual void OnAnkhItem(AnkhItem item);
    // A power use has ended without asking for another screen. By default this one leaves, to be built anew;
    // one that brings itself up to date answers true and goes on, with its ring and gauge renewed.
    virtual bool ResumeAfterPowerUse() { return false; }

    // A frame, in this order: mark what the last frame painted, or paint into `BackgroundBuffer`; paint into
    // `BackBuffer` under the power's animation and the widgets; paint over them.
    void Refresh() override;
    virtual void BeforeUpdate() {}
    virtual void PaintUnderWidgets() {}
    virtual void PaintOverWidgets() {}

    // Nothing shows before its first `UpdateAnkh`.
    Ankh ankh;
    // The screen calls its `Update`, once a frame.
    PowerList powerList{*this};

private:
    void AdvancePowerUse();

    PowerUseOverlay powerUse{*this, ankh};
    WidgetId gauge;
};

}  // namespace vanteris
