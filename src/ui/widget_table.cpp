// Creating, removing and changing widgets.

#include "ui/widget_table.h"

#include <algorithm>
#include <utility>

#include "engine/dirty_rects.h"
#include "platform/messages.h"
#include "ui/widget_record.h"
#include "ui/word_wrap.h"

namespace vanteris {
namespace {

// Far enough to take any position on the screen off it, and Unpark knows a parked widget by that.
constexpr Point ParkingOffset = {10000, 10000};
constexpr TextLook TooltipLook = {.style = WideHalo, .colour = WhiteGlow};

// Only the normal state is filled in, as a text that is not a button is drawn in no other.
TextData PlainText(std::string_view text, const TextLook& look) {
    return {std::string(text), {look.font, look.align, {look.style}, {look.colour}}};
}

// A value above the maximum starts at 0, whereas SetGaugeValue would hold it at the maximum: 120
// of 100 gives 0 here and 100 there.
int StartingValue(int value, int maximum) { return value > maximum ? 0 : value; }

// Copied, as acting on a child may move the group.
std::vector<GroupData::Child> ChildrenOf(const Widget& widget) {
    const auto* group = std::get_if<GroupData>(&widget.data);
    return group ? group->children : std::vector<GroupData::Child>{};
}

// Boxes raise themselves at every frame, so only a widget that comes out from under another is redrawn.
void InvalidateCovered(std::vector<Widget>& widgets, std::span<const WidgetId> raised) {
    const auto tooltip = widgets.end() - 1;
    for (auto each = raised.begin(); each != raised.end(); ++each) {
        const auto widget = std::ranges::find(widgets, *each, &Widget::id);
        // A raised widget passes those above it that are not raised after it. If A and B are
        // raised in that order and already lie so, neither passes the other; if B lies below A, B
        // comes out from under A and is redrawn. Each id in `raised` has to be in the table.
        const auto isPassed = [&](const Widget& above) {
            return SharePixels(widget->drawnRect, above.drawnRect) &&
                   std::find(each, raised.end(), above.id) == raised.end();
        };
        if (std::any_of(widget + 1, tooltip, isPassed)) widget->Invalidate();
    }
}

}  // namespace

WidgetTable::WidgetTable() {
    // The tooltip is the first widget and stays the last. Other code reaches it as
    // `widgets.back()` and inserts before it, so the table must never be without it. Not being
    // interactive, it is never the target of a hit test.
    widgets.push_back({.data = PlainText("", TooltipLook), .id = {nextId++}, .interactive = false});
}

WidgetTable::~WidgetTable() { RemoveAllWidgets(); }

// The pointer holds only until a widget is added, removed or reordered, so keep the id and not the
// pointer across such calls.
const Widget* WidgetTable::FindWidget(WidgetId id) const {
    const auto found = std::ranges::find(widgets, id, &Widget::id);
    return found == widgets.end() ? nullptr : &*found;
}

Widget* WidgetTable::FindWidget(WidgetId id) {
    return const_cast<Widget*>(std::as_const(*this).FindWidget(id));
}

// The way for setters to alter a widget's data: the old place is marked, the edit made, and the
// rectangles worked out anew. An unknown id or data of another kind is passed over without effect.
template <class Data, class Edit>
void WidgetTable::Change(WidgetId id, Edit edit) {
    Widget* widget = FindWidget(id);
    Data* data = widget ? std::get_if<Data>(&widget->data) : nullptr;
    if (!data) return;
    widget->Invalidate();
    edit(*data);
    widget->Measure();
}

WidgetId WidgetTable::Add(Widget widget, const WidgetOptions& options) {
    // Ids are numbered upwards and not handed out again on removal, so one kept too long finds
    // nothing rather than another widget.
    widget.id = {nextId++};
    widget.helpText = options.help;
    widget.clickSound = options.clickSound;
    widget.Measure();
    // Set directly and not through Invalidate, as there is no old place to restore. PropagateDirty
    // then adds the new one.
    widget.dirty = true;
    // Goes in just below the tooltip, and so above all the other widgets.
    return widgets.insert(widgets.end() - 1, std::move(widget))->id;
}

WidgetId WidgetTable::AddText(std::string_view text, Point at, const TextLook& look,
                              const WidgetOptions& options) {
    return Add({PlainText(text, look), at}, options);
}

WidgetId WidgetTable::AddTextButton(std::string_view text, Point at, const TextButtonLook& look,
                                    const WidgetOptions& options) {
    return Add({.data = TextData{std::string(text), look}, .at = at, .button = true}, options);
}

WidgetId WidgetTable::AddWrappedText(std::string_view text, Point at, int width, int lineStep,
                                     const TextLook& look) {
    // Without text or width no widget is made, and the empty id is returned.
    if (text.empty() || width <= 0) return {};
    // Made a button for the sake of its look under the mouse, where the painter switches to
    // OwnColour.
    return Add({.data = WrappedTextData{WrapText(text, width, look.font), lineStep, look},
                .at = at,
                .button = true});
}

WidgetId WidgetTable::AddImage(SpritePtr sprite, int frame, Point at, const WidgetOptions& options) {
    return Add({ImageData{.normal = {std::move(sprite), frame}, .shade = options.shade}, at}, options);
}

WidgetId WidgetTable::AddImageButton(const SpritePtr& sprite, ButtonStates frames, Point at,
                                     const WidgetOptions& options) {
    const ImageData image = {
        {sprite, frames.normal}, {sprite, frames.hover}, {sprite, frames.selected}, options.shade};
    return Add({.data = image, .at = at, .button = true}, options);
}

WidgetId WidgetTable::AddGauge(Point at, int value, int maximum, Rgb colour, const WidgetOptions& options) {
    return Add({GaugeData{StartingValue(value, maximum), maximum, colour}, at}, options);
}

WidgetId WidgetTable::AddBar(const Rect& rect, int value, int maximum, Rgb colour,
                             const WidgetOptions& options) {
    // Raises a maximum of zero or less to 1, before the starting value is compared with it.
    maximum = std::max(maximum, 1);
    return Add({GaugeData{StartingValue(value, maximum), maximum, colour, AreaData{rect.w, rect.h}},
                {rect.x, rect.y}},
               options);
}

WidgetId WidgetTable::AddDoubleGauge(Point at, int value, int maximum, int second,
                                     const WidgetOptions& options) {
    maximum = std::max(maximum, 1);
    // Only `second` is held to the maximum. A larger `value` fills the trough and still shows in
    // full in the caption.
    return Add({DoubleGaugeData{value, maximum, std::min(second, maximum)}, at}, options);
}

WidgetId WidgetTable::AddArea(const Rect& rect, const WidgetOptions& options) {
    return Add({AreaData{rect.w, rect.h}, {rect.x, rect.y}}, options);
}

void WidgetTable::RemoveWidget(WidgetId& id) {
    // The caller's id is cleared at once, even if the widget is already gone, so it cannot be used
    // again by mistake.
    const WidgetId removed = std::exchange(id, {});
    Widget* widget = FindWidget(removed);
    if (!widget) return;
    if (removed == hoveredId) HideTooltip();
    widget->Invalidate();
    // Taken before the erase, which destroys the group's list and leaves `widget` pointing
    // elsewhere.
    auto children = ChildrenOf(*widget);
    widgets.erase(widgets.begin() + (widget - widgets.data()));
    // Children go with their group, and groups among them take their own children along in the
    // same way.
    for (auto& child : children) RemoveWidget(child.id);
}

void WidgetTable::RemoveAllWidgets() {
    HideTooltip();
    for (Widget& widget : widgets) widget.Invalidate();
    // All but the tooltip. Ids still held by callers, and `hoveredId`, find nothing from now on.
    widgets.erase(widgets.begin(), widgets.end() - 1);
}

int WidgetTable::GetEvent(WidgetId id) const {
    const Widget* widget = FindWidget(id);
    return widget ? widget->event : platform::MsgNone;
}

bool WidgetTable::Clicked(WidgetId id) const { return GetEvent(id) == platform::MsgLeftDown; }
// Counts a double click as well, since Clicked is false for one.
bool WidgetTable::Pressed(WidgetId id) const { return Clicked(id) || DoubleClicked(id); }
bool WidgetTable::DoubleClicked(WidgetId id) const { return GetEvent(id) == platform::MsgLeftDoubleClick; }
bool WidgetTable::RightClicked(WidgetId id) const { return GetEvent(id) == platform::MsgRightDown; }

bool WidgetTable::IsUnderCursor(WidgetId id) const {
    const Widget* widget = FindWidget(id);
    // Asks TakesInput again, as the widget may have been disabled since the hit test set the flag.
    return widget && widget->underCursor && widget->TakesInput();
}

bool WidgetTable::IsDirty(WidgetId id) const {
    const Widget* widget = FindWidget(id);
    return widget && widget->dirty;
}

std::string_view WidgetTable::GetText(WidgetId id) const {
    const auto* data = DataOf<TextData>(id);
    return data ? data->text : std::string_view();
}

void WidgetTable::SetText(WidgetId id, std::string_view text) {
    // An unchanged text causes no redraw. HitTest counts on this, as it clears the tooltip every
    // time.
    if (text != GetText(id)) Change<TextData>(id, [&](TextData& data) { data.text = text; });
}

ButtonStates WidgetTable::GetTextColours(WidgetId id) const {
    const auto* data = DataOf<TextData>(id);
    return data ? data->look.colours : ButtonStates{};
}

void WidgetTable::SetTextColours(WidgetId id, ButtonStates colours) {
    Change<TextData>(id, [&](TextData& data) { data.look.colours = colours; });
}

ButtonStates WidgetTable::GetTextStyles(WidgetId id) const {
    const auto* data = DataOf<TextData>(id);
    return data ? data->look.styles : ButtonStates{};
}

void WidgetTable::SetTextStyles(WidgetId id, ButtonStates styles) {
    Change<TextData>(id, [&](TextData& data) { data.look.styles = styles; });
}

SpritePtr WidgetTable::GetImage(WidgetId id) const {
    const auto* data = DataOf<ImageData>(id);
    return data ? data->normal.sprite : nullptr;
}

SpritePtr WidgetTable::GetHoverImage(WidgetId id) const {
    const auto* data = DataOf<ImageData>(id);
    return data ? data->hover.sprite : nullptr;
}

SpritePtr WidgetTable::GetPressedImage(WidgetId id) const {
    const auto* data = DataOf<ImageData>(id);
    return data ? data->pressed.sprite : nullptr;
}

void WidgetTable::SetImage(WidgetId id, SpritePtr sprite, int frame) {
    // Changes the normal picture alone. An image button keeps its hover and pressed ones, which
    // have setters of their own.
    Change<ImageData>(id, [&](ImageData& data) { data.normal = {std::move(sprite), frame}; });
}

void WidgetTable::SetHoverImage(WidgetId id, SpritePtr sprite, int frame) {
    Change<ImageData>(id, [&](ImageData& data) { data.hover = {std::move(sprite), frame}; });
}

void WidgetTable::SetPressedImage(WidgetId id, SpritePtr sprite, int frame) {
    Change<ImageData>(id, [&](ImageData& data) { data.pressed = {std::move(sprite), frame}; });
}

int WidgetTable::GetShade(WidgetId id) const {
    const auto* data = DataOf<ImageData>(id);
    return data ? data->shade : 0;
}

void WidgetTable::SetShade(WidgetId id, int level) {
    if (level != GetShade(id)) Change<ImageData>(id, [&](ImageData& data) { data.shade = level; });
}

bool WidgetTable::IsSelected(WidgetId id) const {
    const auto* text = DataOf<TextData>(id);
    const auto* image = DataOf<ImageData>(id);
    return (text && text->selected) || (image && image->selected);
}

void WidgetTable::SetSelected(WidgetId id, bool selected) {
    const Widget* widget = FindWidget(id);
    // Plain texts and images cannot be selected, as they have only a normal look.
    if (!widget || !widget->button) return;
    const auto select = [&](auto& data) { data.selected = selected; };
    // Change ignores data of another kind, so at most one of these two calls takes effect.
    Change<TextData>(id, select);
    Change<ImageData>(id, select);
}

int WidgetTable::GetGaugeValue(WidgetId id) const {
    const auto* data = DataOf<GaugeData>(id);
    return data ? data->value : 0;
}

void WidgetTable::SetGaugeValue(WidgetId id, int value) {
    // Bounded from above first, so a gauge whose maximum is negative ends at 0: 3 against -5 gives
    // -5, then 0.
    Change<GaugeData>(id, [&](GaugeData& data) { data.value = std::max(std::min(value, data.maximum), 0); });
}

int WidgetTable::GetDoubleGaugeValue(WidgetId id) const {
    const auto* data = DataOf<DoubleGaugeData>(id);
    return data ? data->value : 0;
}

void WidgetTable::SetDoubleGaugeValue(WidgetId id, int value) {
    // No upper bound here; the painter limits the fill, and the caption shows the value as it is.
    Change<DoubleGaugeData>(id, [&](DoubleGaugeData& data) { data.value = std::max(value, 0); });
}

Rect WidgetTable::Placement(WidgetId id) const {
    const Widget* widget = FindWidget(id);
    // A missing widget gives a position of -1, which Park takes for one off the screen and leaves
    // alone.
    if (!widget) return {-1, -1, -1, -1};
    return {widget->at.x, widget->at.y, widget->extentRect.w, widget->extentRect.h};
}

// The index is the place in drawing order, so it changes as widgets are added, removed or raised.
std::optional<int> WidgetTable::GetWidgetIndex(WidgetId id) const {
    const Widget* widget = FindWidget(id);
    if (!widget) return std::nullopt;
    return static_cast<int>(widget - widgets.data());
}

WidgetTable::Overlap WidgetTable::OverlapWidgets(WidgetId a, WidgetId b) const {
    if (!FindWidget(a) || !FindWidget(b)) return Overlap::Missing;
    const Rect& first = FindWidget(a)->extentRect;
    const Rect& second = FindWidget(b)->extentRect;
    if (!RectsIntersect(first, second)) return Overlap::None;
    // Compares how far `first` would have to move right, or down, to clear `second`. With `first`
    // at 50, 50 and `second` at 0, 0 of 60 by 100, that is 10 against 50, so Across. A tie gives
    // Down.
    return second.x + second.w - first.x < second.y + second.h - first.y ? Overlap::Across : Overlap::Down;
}

std::string_view WidgetTable::GetHelpText(WidgetId id) const {
    const Widget* widget = FindWidget(id);
    return widget ? widget->helpText : std::string_view();
}

void WidgetTable::SetHelpText(WidgetId id, std::string_view help) {
    if (Widget* widget = FindWidget(id)) widget->helpText = help;
}

void WidgetTable::SetInteractive(WidgetId id, bool interactive) {
    Widget* widget = FindWidget(id);
    if (!widget || widget->interactive == interactive) return;
    // A widget that starts or stops taking input can gain or lose its hover look, so it is
    // redrawn.
    widget->Invalidate();
    widget->interactive = interactive;
}

// Moves a group together with all that is in it, at every depth. A fixed clip does not move along,
// so a clipped widget can slide out of sight.
void WidgetTable::Shift(WidgetId id, Point by) {
    Widget* widget = FindWidget(id);
    if (!widget || by == Point{}) return;
    widget->Invalidate();
    widget->at = widget->at + by;
    widget->Measure();
    for (const auto& child : ChildrenOf(*widget)) Shift(child.id, by);
}

void WidgetTable::MoveWidget(WidgetId id, Point to) {
    // Children move by the same distance as the group, so the layout within it is kept.
    if (const Widget* widget = FindWidget(id)) Shift(id, to - widget->at);
}

void WidgetTable::Park(WidgetId id) {
    const Rect place = Placement(id);
    // Only a widget whose position is on the screen is parked, so parking twice moves it once. One
    // at 20, 30 goes to 10020, 10030, and Unpark brings it back.
    if (place.x >= 0 && place.x < ScreenWidth && place.y >= 0 && place.y < ScreenHeight)
        Shift(id, ParkingOffset);
}

void WidgetTable::Unpark(WidgetId id) {
    if (GetX(id) >= ScreenWidth) Shift(id, Point{} - ParkingOffset);
}

void WidgetTable::BringToFront(WidgetId id) {
    const Widget* widget = FindWidget(id);
    if (!widget) return;
    std::vector<WidgetId> raised;
    for (const auto& child : ChildrenOf(*widget))
        if (FindWidget(child.id)) raised.push_back(child.id);
    // A group stands for its children and is not moved itself, as it draws nothing.
    if (!std::holds_alternative<GroupData>(widget->data)) raised = {id};

    // Has to come before the moves, since it compares against the old order.
    InvalidateCovered(widgets, raised);
    // Rotating keeps the table's length, so this stays the tooltip's place throughout the loop.
    const auto front = widgets.end() - 1;
    for (const WidgetId each : raised) {
        const auto found = std::ranges::find(widgets, each, &Widget::id);
        if (each != id && std::holds_alternative<GroupData>(found->data)) {
            BringToFront(each);
        } else {
            // Moves one widget to just below the tooltip and closes the gap. Raising A and B in X,
            // A, B, C gives X, B, C, A and then X, C, A, B, so the children keep their order.
            std::rotate(found, found + 1, front);
        }
    }
}

void WidgetTable::MarkDirty(WidgetId id) {
    Widget* widget = FindWidget(id);
    if (!widget) return;
    widget->Invalidate();
    // A group has no drawn area of its own, so only its children bring anything to the screen
    // again.
    for (const auto& child : ChildrenOf(*widget)) MarkDirty(child.id);
}

void WidgetTable::DisableAll() {
    HideTooltip();
    MarkDirty(hoveredId);
    // Kept apart from `interactive`, so that EnableAll does not wake widgets that were switched
    // off one by one. Widgets added after this call start enabled.
    for (Widget& widget : widgets) widget.disabled = true;
}

void WidgetTable::EnableAll() {
    // The widget under the mouse may get its hover look back, so it is drawn anew.
    MarkDirty(hoveredId);
    for (Widget& widget : widgets) widget.disabled = false;
}

}  // namespace vanteris
