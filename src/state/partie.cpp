#include "state/partie.h"

#include "state/selection.h"

namespace vanteris {

Partie PartieEnCours;

void fnInitPartie(Partie& partie) {
    partie = {.iReserve2 = partie.iReserve2};
    // Some may point into temporary lists, which outlive the game.
    if (&partie == &PartieEnCours) OubliePointeursSelection();
}

}  // namespace vanteris
