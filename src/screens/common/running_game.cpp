/*
 * Leaves, discards and restores games by setting what the interface goes by: the history in
 * `acPileInter` with its position `cCptInter`, and the requested screen `cInterSuivant`.
 * `ResumeGame` and `LeaveLostGame` both build on `DiscardGame`.
 */
#include "screens/common/running_game.h"

#include <iterator>

#include "net/session.h"
#include "rules/restore_game.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/orders.h"
#include "ui/power_use.h"
#include "ui/screen_state.h"

namespace vanteris {

bool GameIsRunning() { return pMemDieu && !pMemDieu->bElimine; }

void StepBackIntoGame() {
    if (bInterDirect && GameIsRunning()) {
        // The main menu was entered without the way back: the newest entry is the screen that the player had
        // reached, perhaps one that waited for a host that has gone.
        for (int steps = 0; steps < std::ssize(acPileInter); ++steps) {
            const std::int8_t screen = acPileInter[IndexPileInter(cCptInter - steps)];
            if (!ifnEstInterMonde(screen)) continue;
            // The entry found becomes the newest: with `cCptInter` at 5 and two entries passed
            // over, it is now 3.
            cCptInter = static_cast<std::int8_t>(cCptInter - steps);
            cInterSuivant = screen;
            bInterDirect = false;
            return;
        }
    }
    // Also reached when the history holds no view of the world.
    fnRetourInter();
}

void DiscardGame() {
    LeaveNetworkGame();
    fnLiberePartie(PartieEnCours);
    ClearPendingOrder();
    cPhasePouvoir = PhaseRepos;
    iEtapePouvoir = EtapeRepos;
    bAnimPouvoir = bModeObjet = bCouleursFoi = false;
    pszAideCible.clear();
    iChoixAnkh = ChoixAnkhAucun;

    acPileInter.fill(InterMenuPrincipal);
    cInterSuivant = InterMenuPrincipal;
    bInterDirect = true;
}

void LeaveLostGame() {
    if (!HostMustStay()) return DiscardGame();
    iToursRestants = -1;
    cInterSuivant = InterFinTourServeur;
    bInterDirect = true;
}

bool ResumeGame(std::string_view slot) {
    DiscardGame();
    // A game restored without a god for the player counts as a failure.
    const bool restored = ifnRestaurePartie(slot, true) && pMemDieu;
    if (restored) {
        // Restoring has put the saved screen in `cInter`, so it must be read before `cInter` is
        // reset below.
        cInterSuivant = cInter;
        bInterDirect = false;
    } else {
        // The failed attempt may have filled part of the game, so it is emptied again.
        DiscardGame();
    }
    cInter = InterMenuPrincipal;
    return restored;
}

}  // namespace vanteris
