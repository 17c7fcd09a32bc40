#include "screens/common/running_game.h"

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
    fnRetourInter();
    if (GameIsRunning() && ifnEstInterMonde(cInterSuivant)) bInterDirect = false;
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
    const bool restored = ifnRestaurePartie(slot, true) && pMemDieu;
    if (restored) {
        cInterSuivant = cInter;
        bInterDirect = false;
    } else {
        DiscardGame();
    }
    cInter = InterMenuPrincipal;
    return restored;
}

}  // namespace vanteris
