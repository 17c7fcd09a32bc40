#include "rules/restore_game.h"

#include "base/game_folders.h"
#include "base/text.h"
#include "base/warnings.h"
#include "rules/observation.h"
#include "state/partie.h"
#include "state/saved_game.h"
#include "state/screen_history.h"
#include "state/selection.h"

namespace vanteris {

bool ifnRestaurePartie(std::string_view slot, bool copyToAuto) {
    // Keeps the missing-file warning silent for the rest of the run.
    ErrorText = "";
    if (!IsPlainName(slot) || !ifnChargePartie(PartieEnCours, SavedGamePath(slot))) return false;

    OubliePointeursSelection();
    fnRestaureSelectionDieu();
    cInter = static_cast<std::int8_t>(
        ifnChangeInter(cInter, cInterSuivant, iSelBulle, iSelNode, iSelPop, iSelVille, pMemDieu, true));
    if (!copyToAuto || EqualsIgnoringCase(slot, AutoFolder)) return true;
    // The messages and orders of the game played before must not pass for this one's.
    return CopyGameFolder(slot, AutoFolder) && PruneGameFolder(AutoFolder, slot);
}

}  // namespace vanteris
