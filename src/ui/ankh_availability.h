#pragma once

namespace vanteris {

// Whether the player's god can do what the item stands for, with the present selection. True for an item that
// has no condition. `levels` counts the special nodes of the selected bubble.
bool AnkhItemAvailable(int item, int levels);

}  // namespace vanteris
