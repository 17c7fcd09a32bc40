#pragma once

#include <string_view>
#include <vector>

#include "ui/period.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;

constexpr int BoxLineStep = 15;

constexpr TextLook BoxTextLook(Align align = Align::Left) { return {Font::Popup, align, WithShadow, 15}; }

// A framed column of widgets, with two arrows that scroll it and show only while they have work to do.
class ScrollColumn {
public:
    // The down arrow goes when no more than `slack` pixels of content are left below the frame.
    ScrollColumn(Ecran& owner, int slack) : screen(owner), downArrowSlack(slack) {}
    ~ScrollColumn() { Clear(); }
    ScrollColumn(const ScrollColumn&) = delete;
    ScrollColumn& operator=(const ScrollColumn&) = delete;

    // Wraps a text below the others; `top` is where the column starts. An empty text takes a number but no
    // room.
    WidgetId AddLine(std::string_view text, Point top, int width, Align align);
    // Puts the lines in a frame. They scroll until their end is `height` pixels from the top.
    void Enclose(const Rect& inner, int height);
    void Clear();

    bool Empty() const { return lines.empty(); }
    int ContentHeight() const { return contentHeight; }
    // The line that took a left press this frame, or -1.
    int ClickedLine() const;
    bool IsUnderCursor(GroupRole part) const;

    // Once a frame: follows the arrows and stays on top of the screen. True while an arrow is being pressed.
    bool Update();

private:
    int HiddenBelow() const { return contentHeight - offset - shownHeight; }
    void Scroll(int by);
    void Arrange();
    void ShowWholeLines();

    Ecran& screen;
    int downArrowSlack;
    WidgetId frame;
    std::vector<WidgetId> lines;
    struct Place {
        int top;  // unscrolled
        int height;
    };
    std::vector<Place> places;  // of the lines
    Rect shownRect;
    int shownHeight = 0;
    int contentHeight = 0;
    int offset = 0;
    Period repeat{50};
};

}  // namespace vanteris
