#pragma once

// Going back: through the screens entered last, and to where the player stood when the game was saved.

namespace vanteris {

// A view of the world, which a loaded game can resume on.
bool ifnEstInterMonde(int screen);

// Sets `cInterSuivant` to the latest earlier screen that is not the current one, else to the holy places.
void fnRetourInter();

// After a load: finds the player's god, and takes back its selection, history and screen as far as they still
// hold. Leaves that screen in `cInter` and `cInterSuivant` without entering it. Without the god, the next
// screen is the main menu.
void fnRestaureSelectionDieu();

}  // namespace vanteris
