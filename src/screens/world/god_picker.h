#pragma once

namespace vanteris {

struct Dieu;

// The god whom the player's god is to meet, or that an order is aimed at: the owner of the selected bubble,
// the only candidate, or the one that the player picks on a page of its own. Null for none.
Dieu* ChooseGod(const Dieu& player, bool forOrder);

}  // namespace vanteris
