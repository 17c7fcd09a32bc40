#pragma once

#include <optional>

#include "ui/period.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;

// Which entries of a list its rows show, and the two arrows that scroll it; each shows only while it has work
// to do. The rows are the screen's own. It must not outlive its screen.
class ScrollingList {
public:
    struct Layout {
        int rows;
        Point upAt;
        Point downAt;
        int stride = 1;              // entries to a step
        bool sideways = false;       // the arrows point left and right
        std::uint32_t period = 200;  // of a held arrow
    };

    ScrollingList(Ecran& owner, const Layout& place, int entries = 0);
    ~ScrollingList();
    ScrollingList(const ScrollingList&) = delete;
    ScrollingList& operator=(const ScrollingList&) = delete;

    // The list has changed. It stays where it was, as far as that still fills the rows.
    void SetCount(int entries);
    void ScrollTo(int entry);
    // Entries and rows count from 0.
    int Top() const { return top; }
    std::optional<int> EntryOf(int row) const;

    // Once a frame, after the poll: lights the arrow under the cursor and follows it. True when the rows must
    // be filled again.
    bool Update();
    // A frozen list shows no arrows.
    void Freeze(bool frozen);
    // For fades.
    void SetShade(int level);

private:
    Ecran& screen;
    Layout layout;
    int count = 0;
    int top = 0;
    bool scrollable = true;
    WidgetId up;
    WidgetId down;
    Period repeat{layout.period};
};

}  // namespace vanteris
