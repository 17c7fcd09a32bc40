#pragma once

#include "ui/ankh.h"
#include "ui/ecran.h"

namespace vanteris {

// A question put over the dimmed picture of the screen before, to which it goes back unless it requests
// another. It puts that picture back as it ends, so that a chain of questions leaves no ghosts of each other.
class ModalScreen : public Ecran {
public:
    ~ModalScreen() override;

protected:
    explicit ModalScreen(int ankhSet);

    void OnEscape() override { Leave(); }

    Ankh ankh;

private:
    const ScreenBuffer behind = BackBuffer;
};

}  // namespace vanteris
