/*
 * Handles the events and frames that views of the world share. `OnEvent` asks the Ankh first, then
 * the gauge, and passes on what neither takes. `Refresh` paints in layers and moves a power in use
 * along between the picture and the widgets.
 */
#include "screens/common/world_screen.h"

#include "engine/dirty_rects.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "state/site.h"

namespace vanteris {

WorldScreen::WorldScreen(int screenNumber) : ankh(*this, screenNumber, this) {}

void WorldScreen::ShowGauge(Point at) { gauge = AddReserveGauge(*this, at); }

void WorldScreen::ShowPowersOf(const Site& site) {
    powerList.Build(PowerListPlace, Align::Left, site.pLPouvPerm,
                    site.iIdDieu == iSelDieu ? PowerList::Own : PowerList::Foreign);
}

void WorldScreen::OnEscape() {
    if (!bAnimPouvoir) Leave(InterMenuPrincipal);
}

void WorldScreen::OnEvent() {
    if (const auto item = ankh.Chosen()) return OnAnkhItem(*item);
    // During a power use the resize buttons and the gauge are passed over, but `OnWorldEvent`
    // still gets the event.
    if (!PowerInUse()) {
        if (ankh.FollowResizeButtons()) return;
        if (GaugeClicked() && SmallRing()) return Leave(InterToursAJouer);
    }
    OnWorldEvent();
}

void WorldScreen::OnAnkhItem(AnkhItem item) {
    if (item == AnkhMeetGod) iIdDieuCible = -1;
    if (item == AnkhBack) fnRetourInter();
    Leave();
}

void WorldScreen::Refresh() {
    powerUse.BeforeUpdate();
    BeforeUpdate();
    Update();
    PaintUnderWidgets();
    if (PowerInUse()) AdvancePowerUse();
    DrawWidgets(leftHeld);
    PaintOverWidgets();
    Present();
}

void WorldScreen::AdvancePowerUse() {
    // Taken before the step, to tell a screen that was leaving anyway from one that the power's
    // end makes leave.
    const bool wasLeaving = Leaving();
    powerUse.Advance();
    if (!wasLeaving && !PowerInUse() && cInterSuivant == cInter && ResumeAfterPowerUse()) {
        Stay();
        powerUse.Reset();
        ankh.UpdateAnkh();
        UpdateReserveGauge(*this, gauge);
        AddFullScreenDirty();
        // This frame was prepared while the power was still in use, so it is prepared again before
        // the widgets go on top.
        BeforeUpdate();
        Update();
        PaintUnderWidgets();
    }
    ClipRect = {};
}

}  // namespace vanteris
