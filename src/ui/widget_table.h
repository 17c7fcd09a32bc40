#pragma once

// The widgets of a screen, in drawing order, and all that can be done to them. Every change redraws what it
// must. An id that names no widget, or one of the wrong kind, is ignored, and a getter then gives its neutral
// value. Widgets own their texts and share their sprites.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/blend.h"
#include "engine/sprite.h"
#include "ui/widgets.h"

namespace vanteris {

struct Widget;

class WidgetTable {
public:
    WidgetTable(const WidgetTable&) = delete;
    WidgetTable& operator=(const WidgetTable&) = delete;

    // A new widget lies over the others. Where several are under the mouse, the topmost button or wrapped
    // text takes the event, and failing that the topmost of the rest.
    WidgetId AddText(std::string_view text, Point at, const TextLook& look = {}, const WidgetOptions& = {});
    WidgetId AddTextButton(std::string_view text, Point at, const TextButtonLook& look = {},
                           const WidgetOptions& = {});
    // None for an empty text or width.
    WidgetId AddWrappedText(std::string_view text, Point at, int width, int lineStep, const TextLook& look);
    WidgetId AddImage(SpritePtr sprite, int frame, Point at, const WidgetOptions& = {});
    // It reacts over its normal frame, and is drawn within its hover frame.
    WidgetId AddImageButton(const SpritePtr& sprite, ButtonStates frames, Point at,
                            const WidgetOptions& = {});
    // A gauge or a bar that starts above its maximum starts at 0.
    WidgetId AddGauge(Point at, int value, int maximum, Rgb colour, const WidgetOptions& = {});
    WidgetId AddBar(const Rect& rect, int value, int maximum, Rgb colour, const WidgetOptions& = {});
    WidgetId AddDoubleGauge(Point at, int value, int maximum, int second, const WidgetOptions& = {});
    // Invisible, but hovered and clicked like an image.
    WidgetId AddArea(const Rect& rect, const WidgetOptions& = {});

    // Groups. Removing, moving, marking and raising one act on its children.
    // Items are icon numbers, `RoleExpand` or `RoleCollapse`; anything else is skipped.
    WidgetId AddAnkhPanel(Point at, const SpritePtr& button, int buttonFrame, Point buttonOffset,
                          std::span<const int> items);
    WidgetId AddLargeAnkhPanel(Point at, std::span<const int> items);
    WidgetId AddOrbPanel(Point at, std::span<const int> orbs);
    // Children added later are clipped to `inner`.
    WidgetId AddScrollFrame(const Rect& inner, const ScrollFrameLook& look = {});
    void AddToGroup(WidgetId group, WidgetId child, int subId);
    WidgetId GetGroupChild(WidgetId group, int subId) const;
    // Arrows and frame pieces stay.
    void ScrollGroupChildren(WidgetId group, int dx, int dy);

    // Also resets the id.
    void RemoveWidget(WidgetId& id);
    void RemoveAllWidgets();

    // What the mouse did. An event is a `platform::MessageNumber`, and lasts until the frame is drawn.
    int GetEvent(WidgetId id) const;
    bool Clicked(WidgetId id) const;  // a left press; the second press of a double click is not one
    bool Pressed(WidgetId id) const;  // either of those
    bool DoubleClicked(WidgetId id) const;
    bool RightClicked(WidgetId id) const;
    // Even when another widget lies over it; never while not interactive or disabled.
    bool IsUnderCursor(WidgetId id) const;
    // It will be drawn this frame, as it is when the cursor comes or goes.
    bool IsDirty(WidgetId id) const;

    // Texts and text buttons. A text takes the normal colour and style.
    std::string_view GetText(WidgetId id) const;
    void SetText(WidgetId id, std::string_view text);
    ButtonStates GetTextColours(WidgetId id) const;
    void SetTextColours(WidgetId id, ButtonStates colours);
    void SetTextColour(WidgetId id, int colour) { SetTextColours(id, {colour, colour, colour}); }
    ButtonStates GetTextStyles(WidgetId id) const;
    void SetTextStyles(WidgetId id, ButtonStates styles);

    // Images and image buttons.
    SpritePtr GetImage(WidgetId id) const;
    SpritePtr GetHoverImage(WidgetId id) const;
    SpritePtr GetPressedImage(WidgetId id) const;
    void SetImage(WidgetId id, SpritePtr sprite, int frame);
    void SetHoverImage(WidgetId id, SpritePtr sprite, int frame);
    void SetPressedImage(WidgetId id, SpritePtr sprite, int frame);
    int GetShade(WidgetId id) const;
    void SetShade(WidgetId id, int level);

    // Buttons of both kinds.
    bool IsSelected(WidgetId id) const;
    void SetSelected(WidgetId id, bool selected);

    // Gauges and bars; the value is cut to the maximum. A double gauge's is not.
    int GetGaugeValue(WidgetId id) const;
    void SetGaugeValue(WidgetId id, int value);
    int GetDoubleGaugeValue(WidgetId id) const;
    void SetDoubleGaugeValue(WidgetId id, int value);

    // Any widget. The size is that of all it can cover, on the screen or off it. -1 without the widget.
    int GetX(WidgetId id) const { return Placement(id).x; }
    int GetY(WidgetId id) const { return Placement(id).y; }
    int GetWidth(WidgetId id) const { return Placement(id).w; }
    int GetHeight(WidgetId id) const { return Placement(id).h; }
    // Its place in the drawing order.
    std::optional<int> GetWidgetIndex(WidgetId id) const;
    // Where `b` reaches less far past the start of `a`: across or down.
    enum class Overlap { Missing = -1, None, Across, Down };
    Overlap OverlapWidgets(WidgetId a, WidgetId b) const;
    std::string_view GetHelpText(WidgetId id) const;
    void SetHelpText(WidgetId id, std::string_view help);
    void SetInteractive(WidgetId id, bool interactive);
    void MoveWidget(WidgetId id, Point to);
    void BringToFront(WidgetId id);
    void MarkDirty(WidgetId id);
    // Hides a widget by moving it far off the screen, and brings it back.
    void Park(WidgetId id);
    void Unpark(WidgetId id);
    void SetVisible(WidgetId id, bool visible) { visible ? Unpark(id) : Park(id); }
    // The widget shows only what lies within `clip`, wherever it moves.
    void FixClip(WidgetId id, const Rect& clip);
    // The widgets that exist now ignore the mouse, as under a popup.
    void DisableAll();
    void EnableAll();

    // The rectangles that would take a click now.
    std::vector<Rect> LiveWidgets() const;
    // The texts on the screen, in drawing order. The lines of a wrapped one are joined by spaces.
    struct ShownText {
        std::string text;
        Rect place;
    };
    std::vector<ShownText> ShownTexts() const;
    // Each text, in UTF-8, that a player could not read whole where it is drawn, and why. Where halos meet
    // the picture's edge or each other, as their tiling puts them, is told apart.
    std::vector<std::string> MisplacedTexts(std::vector<std::string>* haloContacts = nullptr) const;

protected:
    WidgetTable();
    ~WidgetTable();

    // Finds what is under the mouse, and gives the event to the widget that takes it.
    void HitTest(Point mouse, const Rect& cursor, int event, bool redrawAll);
    void ForgetMouse();
    // The tooltip of the widget that took the last event.
    std::string_view HoveredHelp() const;
    void ShowTooltip(Point at);
    void HideTooltip();

    // Extends the dirty rectangles and widgets until no redrawing spills over anything left alone.
    void PropagateDirty();
    // Draws the dirty widgets, and ends every event.
    void DrawWidgets(bool buttonHeld);

private:
    Widget* FindWidget(WidgetId id);
    const Widget* FindWidget(WidgetId id) const;
    template <class Data>
    const Data* DataOf(WidgetId id) const;
    template <class Data, class Edit>
    void Change(WidgetId id, Edit edit);
    WidgetId Add(Widget widget, const WidgetOptions& options = {});
    void Shift(WidgetId id, Point by);
    Rect Placement(WidgetId id) const;
    void AddFramePieces(WidgetId frame, const Rect& outer);

    // The last one is always the tooltip.
    std::vector<Widget> widgets;
    int nextId = 0;
    WidgetId hoveredId;
};

}  // namespace vanteris
