#pragma once

namespace vanteris {

// The main menu's second page: lists the saved games, and deletes or loads one. Unless it loads one, the
// player is back where the menu was opened.
void LoadGamePage();

}  // namespace vanteris
