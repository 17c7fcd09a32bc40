#pragma once

#include <string>
#include <vector>

#include "state/pouv_perm.h"
#include "ui/text_box.h"

namespace vanteris {

// The permanent powers of a place, as far as the player's god can see them. A click on one describes it. The
// list must not outlive its screen.
class PowerList {
public:
    enum Whose { Foreign, Own };
    enum Event { None, Scrolled, Clicked };

    explicit PowerList(Ecran& owner);

    // Does nothing while a list is shown, nor when the god sees no power there.
    void Build(const Rect& place, Align align, const RecordList<PouvPerm>& powers, Whose placeOwner);
    void Clear();
    bool Shown() const { return !items.empty(); }

    // Once a frame, after the poll.
    Event Update();

private:
    struct Item {
        PouvPerm record;
        std::string name;
    };

    void Collect(const RecordList<PouvPerm>& powers);
    void ShowItem(const Item& item);

    std::vector<Item> items;
    Whose whose = Foreign;
    bool popupShown = false;  // only one opens for each build
    ScrollColumn column;
    TextBox popup;
};

}  // namespace vanteris
