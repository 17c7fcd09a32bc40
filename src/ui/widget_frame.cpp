// What a frame does with the whole table: the hit test, the tooltip, and the drawing.

#include <vector>

#include "engine/dirty_rects.h"
#include "engine/sound/sound.h"
#include "platform/messages.h"
#include "ui/widget_record.h"
#include "ui/widget_table.h"

namespace vanteris {
namespace {

// Only the widget's rectangle is checked for emptiness, as the mouse point comes in as a rectangle
// of zero size.
bool Meets(const Rect& area, const Rect& other) { return !IsEmpty(area) && RectsIntersect(area, other); }

}  // namespace

// The table is walked from bottom to top. A button beats other kinds wherever it lies, and among
// equals the later one wins: an area above a button leaves the event to the button, while of two
// overlapping buttons the upper one gets it.
void WidgetTable::HitTest(Point mouse, const Rect& cursor, int event, bool redrawAll) {
    HideTooltip();
    Widget* target = nullptr;
    for (Widget& widget : widgets) {
        const bool under = Meets(widget.hitRect, {mouse.x, mouse.y, 0, 0});
        const bool touched = under || Meets(widget.hitRect, cursor);
        // The old flag counts too, so that a widget the cursor's picture has just left is redrawn
        // once more.
        if (touched || widget.touched || redrawAll) widget.Invalidate();
        widget.touched = touched;
        widget.underCursor = under && widget.TakesInput();
        widget.event = platform::MsgNone;
        if (widget.underCursor && (!target || widget.button || !target->button)) target = &widget;
    }

    hoveredId = target ? target->id : WidgetId{};
    if (!target) return;
    target->event = event;
    // Pressed reads the event back from the widget, so the event has to be stored first.
    if (Pressed(hoveredId) && target->clickSound != NoClickSound) PlayListedEffect(target->clickSound);
}

void WidgetTable::ForgetMouse() {
    HideTooltip();
    // Marked while the id is still known, for the hover look has to be painted over.
    MarkDirty(hoveredId);
    hoveredId = {};
}

std::string_view WidgetTable::HoveredHelp() const {
    return IsUnderCursor(hoveredId) ? GetHelpText(hoveredId) : std::string_view();
}

void WidgetTable::ShowTooltip(Point at) {
    SetText(widgets.back().id, HoveredHelp());
    MoveWidget(widgets.back().id, at);
}

void WidgetTable::HideTooltip() { SetText(widgets.back().id, ""); }

std::vector<Rect> WidgetTable::LiveWidgets() const {
    std::vector<Rect> live;
    for (const Widget& widget : widgets)
        if (widget.TakesInput() && !IsEmpty(widget.hitRect)) live.push_back(widget.hitRect);
    return live;
}

std::vector<WidgetTable::ShownText> WidgetTable::ShownTexts() const {
    std::vector<ShownText> shown;
    for (const Widget& widget : widgets) {
        if (IsEmpty(widget.hitRect)) continue;
        if (const auto* plain = std::get_if<TextData>(&widget.data))
            shown.push_back({plain->text, widget.hitRect});
        if (const auto* wrapped = std::get_if<WrappedTextData>(&widget.data)) {
            std::string text;
            for (const std::string& line : wrapped->lines)
                text += text.empty() || text.ends_with(' ') ? line : ' ' + line;
            shown.push_back({text, widget.hitRect});
        }
    }
    return shown;
}

void WidgetTable::PropagateDirty() {
    // A changed widget has so far named only the place it left.
    std::vector<Widget*> clean;
    for (Widget& widget : widgets) {
        if (IsEmpty(widget.drawnRect)) continue;
        if (widget.dirty) {
            AddDirtyRect(widget.drawnRect);
        } else {
            clean.push_back(&widget);
        }
    }

    // The list grows as it is walked, so one pass reaches everything.
    for (std::size_t i = 0; i < DirtyRects.size() && !clean.empty(); ++i) {
        // A copy, since Invalidate below can add to the list while this rectangle is in use.
        const Rect rect = DirtyRects[i];
        std::erase_if(clean, [&](Widget* widget) {
            if (SharePixels(rect, widget->drawnRect)) widget->Invalidate();
            return widget->dirty;
        });
    }
    // Left until the walk is over, because the walk goes by index.
    DropContainedDirtyRects();
}

// Table order is drawing order, so the tooltip, kept last, comes out on top. Events end here:
// GetEvent has something to report only between HitTest and this call.
void WidgetTable::DrawWidgets(bool buttonHeld) {
    for (Widget& widget : widgets) {
        if (widget.dirty) widget.Draw(widget.id == hoveredId && widget.TakesInput(), buttonHeld);
        widget.dirty = false;
        widget.event = platform::MsgNone;
    }
}

}  // namespace vanteris
