#include "ui/scroll_column.h"

#include <algorithm>

#include "ui/ecran.h"

namespace vanteris {
namespace {

constexpr int ScrollStep = 6;

}  // namespace

WidgetId ScrollColumn::AddLine(std::string_view text, Point top, int width, Align align) {
    const Point at = top + Point{0, contentHeight};
    const WidgetId line = screen.AddWrappedText(text, at, width, BoxLineStep, BoxTextLook(align));
    if (line) contentHeight += screen.GetHeight(line);
    return lines.emplace_back(line);
}

void ScrollColumn::Enclose(const Rect& inner, int height) {
    shownHeight = height;
    frame = screen.AddScrollFrame(inner);
    for (int i = 0; i < std::ssize(lines); ++i) screen.AddToGroup(frame, lines[i], i);
    Arrange();
}

void ScrollColumn::Clear() {
    screen.RemoveWidget(frame);
    lines.clear();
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
}

void ScrollColumn::Arrange() {
    screen.SetVisible(screen.GetGroupChild(frame, RoleArrowUp), offset > 0);
    screen.SetVisible(screen.GetGroupChild(frame, RoleArrowDown), HiddenBelow() > downArrowSlack);
    screen.BringToFront(frame);
}

}  // namespace vanteris
