/*
 * Sets up a dimmed question with the way back already requested, and undoes the dimming as it
 * ends.
 */
#include "screens/common/modal_screen.h"

#include "state/screen_history.h"

namespace vanteris {

ModalScreen::ModalScreen(int ankhSet) : ankh(*this, ankhSet) {
    // `behind` was initialised before this body runs, so it holds the picture undimmed.
    DimBackground();
    ankh.UpdateAnkh();
    fnRetourInter();
}

ModalScreen::~ModalScreen() { BackBuffer = behind; }

}  // namespace vanteris
