/*
 * Runs the loop shared by the views of bubbles, and repaints a scene only when it has been marked
 * stale. The background as it stands when RunView begins is kept and put back before each repaint.
 * An event reaches the scene only if neither the view's controls nor the list of powers took it.
 * The remaining functions place points on the screen and paint the marks of a selection.
 */
#include "screens/world/cosmos_view.h"

#include <utility>

#include "engine/dirty_rects.h"
#include "engine/primitives.h"
#include "ui/orders.h"

namespace vanteris {
namespace {

constexpr Rgb SelectionColour = {255, 0, 0};
constexpr int CornerStroke = 10;
constexpr int TitleUnderHintY = 44;
constexpr int DepthOfCentre = 1000;

}  // namespace

void CosmosView::RunView() {
    backdrop = std::make_unique<ScreenBuffer>(BackgroundBuffer);
    Loop();
    // The lists that open over a darkened view want the bare picture.
    BackBuffer = BackgroundBuffer;
}

bool CosmosView::MouseOnList() const { return powerList.Shown() && IsInside(Mouse(), PowerListPlace); }

void CosmosView::OnFrame() {
    const bool listHit = powerList.Update() != PowerList::None;
    // The flag is cleared even when the list was hit, so the event is dropped and not delivered a
    // frame later.
    if (std::exchange(eventUnclaimed, false) && !listHit) OnSceneEvent();
    if (!Leaving()) StepScene();
}

void CosmosView::BeforeUpdate() {
    // Cleared before painting, so a Repaint called from within PaintScene still counts for the
    // next frame.
    if (!std::exchange(stale, false)) return;
    ClipRect = {};
    BackgroundBuffer = *backdrop;
    PaintScene();
    AddFullScreenDirty();
}

Point BelowAnyHint(Point title) {
    return {title.x, PowerInUse() || GetPendingOrder() ? TitleUnderHintY : title.y};
}

Point3 Project(Point3 point, double azimuth, double tilt) {
    const Point3 turned = RotatePointAboutX(RotatePointAboutY(point, azimuth), tilt);
    // The origin lands in the middle of the screen at a depth of 1000.
    return {turned.x + ScreenWidth / 2, turned.y + ScreenHeight / 2, turned.z + DepthOfCentre};
}

void PaintOutline(const Rect& rect) { DrawRectOutline(BackgroundBuffer, rect, SelectionColour); }

bool CornerFrame::Beat() {
    if (!beat.Due()) return false;
    bClignote = !bClignote;
    return true;
}

void CornerFrame::Paint(const Rect& rect) const {
    const int in = bClignote ? 0 : inset;
    const Point first = {rect.x + in, rect.y + in};
    // The last pixel inside: with x = 10, a width of 20 and no inset it is 29.
    const Point last = {rect.x + rect.w - 1 - in, rect.y + rect.h - 1 - in};
    for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
            const Point corner = {right ? last.x : first.x, bottom ? last.y : first.y};
            // The strokes stop short of a right or a bottom edge: one more pixel closes that corner.
            const int length = CornerStroke + (right && bottom);
            // A right corner at 29 gets columns 19 to 28, and the vertical stroke fills column 29
            // unless the corner is also at the bottom.
            DrawHLine(BackgroundBuffer, corner.x - right * CornerStroke, corner.y, length, SelectionColour);
            DrawVLine(BackgroundBuffer, corner.x, corner.y - bottom * CornerStroke, CornerStroke,
                      SelectionColour);
        }
    }
}

}  // namespace vanteris
