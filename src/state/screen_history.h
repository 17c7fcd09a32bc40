#pragma once

// Going back: through the screens entered last, and to where the player stood when the game was saved.

namespace vanteris {

struct Dieu;

// A view of the world, which a loaded game can resume on.
bool ifnEstInterMonde(int screen);

// Solo, host or client.
bool EstInterFinTour(int screen);

// Sets `cInterSuivant` to the latest earlier screen that is not the current one, else to the holy places.
void fnRetourInter();

// After a load: finds the player's god, and takes back its selection, history and screen as far as they still
// hold. Leaves that screen in `cInter` and `cInterSuivant` without entering it. Without the god, the next
// screen is the main menu.
void fnRestaureSelectionDieu();

// After a power use or a network reload: takes the selection, history and `cInterSuivant` back from the
// player's god, and finds the selected records again. What is gone or destroyed is dropped, with the screen
// that showed it. Without the god, nothing changes.
void ifnRelitSelectionDieu();

// Blanks the end-of-turn screens in the god's history.
void fnRetireInterFinTour(Dieu& dieu);
// Blanks the god's history and the global one.
void fnInitPileInter(Dieu& dieu);

}  // namespace vanteris
