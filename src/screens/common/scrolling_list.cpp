/*
 * Keeps `top`, the first entry shown, within the list, and shows the arrows to match. Changes of
 * the count, the position and the frozen state all go through `ScrollTo`, which clamps `top` and
 * sets both arrows' visibility. `Update` calls it when a pressed arrow is due for a step.
 */
#include "screens/common/scrolling_list.h"

#include <algorithm>

#include "screens/common/look.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

constexpr int LeftFrame = 0;
constexpr int RightFrame = 1;
constexpr int UpFrame = 2;
constexpr int DownFrame = 3;

}  // namespace

ScrollingList::ScrollingList(Ecran& owner, const Layout& place, int entries) : screen(owner), layout(place) {
    const SpritePtr arrows = LoadSprite("INTER\\mfleche.spr");
    up = screen.AddImage(arrows, layout.sideways ? LeftFrame : UpFrame, layout.upAt, {.shade = HalfGlow});
    down =
        screen.AddImage(arrows, layout.sideways ? RightFrame : DownFrame, layout.downAt, {.shade = HalfGlow});
    // The arrows must exist by now, because this sets their visibility.
    SetCount(entries);
}

ScrollingList::~ScrollingList() {
    screen.RemoveWidget(up);
    screen.RemoveWidget(down);
}

void ScrollingList::SetCount(int entries) {
    count = entries;
    ScrollTo(top);
}

void ScrollingList::ScrollTo(int entry) {
    // With 10 entries in 4 rows the last top is 6. With 3 entries it is 0, and neither arrow
    // shows.
    const int lastTop = std::max(count - layout.rows, 0);
    top = std::clamp(entry, 0, lastTop);
    screen.SetVisible(up, scrollable && top > 0);
    screen.SetVisible(down, scrollable && top < lastTop);
}

std::optional<int> ScrollingList::EntryOf(int row) const {
    // A short list leaves rows empty: with 3 entries and `top` at 0, row 3 has none.
    if (top + row >= count) return std::nullopt;
    return top + row;
}

bool ScrollingList::Update() {
    for (const WidgetId arrow : {up, down}) {
        const int shade = screen.IsUnderCursor(arrow) ? WhiteGlow : HalfGlow;
        if (screen.GetShade(arrow) != shade) screen.SetShade(arrow, shade);
    }
    if (!scrollable || !screen.PressRepeats(repeat)) return false;
    const int before = top;
    if (screen.IsUnderCursor(up)) ScrollTo(top - layout.stride);
    if (screen.IsUnderCursor(down)) ScrollTo(top + layout.stride);
    // The clamp can hold `top` where it was, and then the rows need no refilling.
    return top != before;
}

void ScrollingList::Freeze(bool frozen) {
    scrollable = !frozen;
    // The position stays the same; the call is there for the arrows.
    ScrollTo(top);
}

void ScrollingList::SetShade(int level) {
    for (const WidgetId arrow : {up, down}) screen.SetShade(arrow, level);
}

}  // namespace vanteris
