#pragma once

#include <array>
#include <functional>
#include <vector>

#include "screens/common/scrolling_list.h"
#include "screens/common/title.h"
#include "ui/ui_strings.h"

namespace vanteris {

struct Pouvoir;

// A titled, scrolling list of powers from which a new god chooses. It must not outlive its screen.
class PowerMenu {
public:
    using Powers = std::vector<const Pouvoir*>;

    PowerMenu(Ecran& owner, UiString heading, Powers powers);
    ~PowerMenu();

    // False when a close request cut it short.
    bool FadeIn();
    // `alongside` fades what else belongs to the choice.
    void FadeOut(const std::function<void(int level)>& alongside);

    bool Empty() const { return offer.empty(); }
    void Replace(Powers powers);

    // Once a frame, after the poll.
    void Scroll();
    const Pouvoir* Hovered() const;
    // The power that took a left press this frame.
    const Pouvoir* Chosen();

private:
    static constexpr int Rows = 8;

    void Fill();
    void SetLevel(int level);

    Ecran& screen;
    Powers offer;
    ScrollingList list;
    Title title;
    std::array<WidgetId, Rows> rows;
    WidgetId chosenRow;
};

}  // namespace vanteris
