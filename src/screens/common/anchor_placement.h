#pragma once

#include <string_view>

namespace vanteris {

struct Node;

struct AnchorPlacementLook {
    bool dimmed = false;              // the sky behind the globe
    std::string_view narration = {};  // told first
};

// Lets the player plant the god's anchor on a planet, which becomes that god's however this ends: left
// unplanted, the anchor lies out of sight at the south pole. It ignores a close request. False after Escape,
// which has requested the main menu.
bool PlaceAnchor(Node& node, const AnchorPlacementLook& look = {});

}  // namespace vanteris
