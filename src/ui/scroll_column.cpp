#include "ui/scroll_column.h"

#include <algorithm>

#include "ui/ecran.h"

namespace vanteris {
namespace {

constexpr int ScrollStep = 6;
// A wrapped text is this much higher than its lines' steps.
constexpr int LastLineSlack = 5;
// The shadow of a line's descenders falls one row below its step.
constexpr int ShadowDepth = 1;

}  // namespace

WidgetId ScrollColumn::AddLine(std::string_view text, Point top, int width, Align align) {
    const Point at = top + Point{0, contentHeight};
    const WidgetId line = screen.AddWrappedText(text, at, width, BoxLineStep, BoxTextLook(align));
    const int height = line ? screen.GetHeight(line) : 0;
    places.push_back({at.y, height});
    contentHeight += height;
    return lines.emplace_back(line);
}

void ScrollColumn::Enclose(const Rect& inner, int height) {
    shownHeight = height;
    shownRect = inner;
    frame = screen.AddScrollFrame(inner);
    for (int i = 0; i < std::ssize(lines); ++i) screen.AddToGroup(frame, lines[i], i);
    ShowWholeLines();
    Arrange();
}

void ScrollColumn::Clear() {
    screen.RemoveWidget(frame);
    lines.clear();
    places.clear();
    contentHeight = 0;
    offset = 0;
}

int ScrollColumn::ClickedLine() const {
    const auto clicked = std::ranges::find_if(lines, [this](WidgetId line) { return screen.Clicked(line); });
    return clicked == lines.end() ? -1 : static_cast<int>(clicked - lines.begin());
}

bool ScrollColumn::IsUnderCursor(GroupRole part) const {
    return screen.IsUnderCursor(screen.GetGroupChild(frame, part));
}

bool ScrollColumn::Update() {
    const bool pressing = screen.PressRepeats(repeat);
    const bool up = pressing && IsUnderCursor(RoleArrowUp);
    const bool down = pressing && !up && IsUnderCursor(RoleArrowDown);
    if (up && offset >= ScrollStep) Scroll(-ScrollStep);
    if (down && HiddenBelow() >= ScrollStep) Scroll(ScrollStep);
    Arrange();
    return up || down;
}

void ScrollColumn::Scroll(int by) {
    offset += by;
    screen.ScrollGroupChildren(frame, 0, -by);
    ShowWholeLines();
}

// A line that the frame would cut shows not at all, and the arrows tell that there is more.
void ScrollColumn::ShowWholeLines() {
    const int frameTop = shownRect.y, frameBottom = shownRect.y + shownRect.h;
    for (int i = 0; i < std::ssize(lines); ++i) {
        if (!lines[i]) continue;
        const auto [top, height] = places[i];
        const int end = top - offset + height - LastLineSlack;
        int first = frameBottom, last = frameBottom;
        for (int pen = top - offset; pen < end; pen += BoxLineStep) {
            if (pen < frameTop || pen + BoxLineStep > frameBottom) continue;
            first = std::min(first, pen);
            last = pen + BoxLineStep;
        }
        // Below the text's last line lies no other line of it, so its shadow may show whole.
        if (last == end) last = std::min(frameBottom, last + ShadowDepth);
        screen.FixClip(lines[i], {shownRect.x, first, shownRect.w, last - first});
    }
}

void ScrollColumn::Arrange() {
    screen.SetVisible(screen.GetGroupChild(frame, RoleArrowUp), offset > 0);
    screen.SetVisible(screen.GetGroupChild(frame, RoleArrowDown), HiddenBelow() > downArrowSlack);
    screen.BringToFront(frame);
}

}  // namespace vanteris
