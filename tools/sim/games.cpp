/*
 * Starts, loads and saves the global game without a screen, and moves the player's messages book
 * along with it. The book's working copy lies in the game folder, and its travelling copy beside
 * the save.
 */
#include "sim/games.h"

#include <filesystem>
#include <stdexcept>

#include "base/files.h"
#include "base/text.h"
#include "rules/messages/message_files.h"
#include "sim/deeds.h"
#include "state/saved_game.h"
#include "state/screen_history.h"
#include "state/selection.h"

namespace vanteris::sim {
namespace {

namespace fs = std::filesystem;
using Failure = std::runtime_error;

std::string BookPath() { return GamePath(MessageFileName(iSelDieu)); }
// With `iSelDieu` at 3, the save `games/a` goes with `games/MSG3.TXT`.
std::string BookBeside(const fs::path& save) { return save.parent_path() / Format("MSG%d.TXT", iSelDieu); }

}  // namespace

void StartGame(int opponents, int level) {
    PartieEnCours.iNiveau = level;
    PartieEnCours.iNbDieux = opponents;
    fnChargeRaces(PartieEnCours);
    fnChargeNomsRaces(PartieEnCours);
    fnChargePouvoirs(PartieEnCours);
    fnChargeNomsPouvoirs(PartieEnCours);
    fnChargeParamDemandes(PartieEnCours);
    RunWizard();
}

void LoadGame(const std::string& file) {
    if (!ifnChargePartie(PartieEnCours, file)) throw Failure(Format("cannot load %s", file));
    if (PartieEnCours.iCptTour == TourPartieFinie) throw Failure(Format("the game in %s is over", file));
    // Comes before the copy, since both book paths are built from `iSelDieu`.
    fnRestaureSelectionDieu();
    if (FileExists(BookBeside(file))) FileCopy(BookBeside(file), BookPath());
}

void SaveGame(const std::string& file) {
    if (pMemDieu) fnSauveSelectionDieu(*pMemDieu);
    fs::create_directories(fs::path(file).parent_path());
    // A missing book is saved as an empty one, and it is written only after the game itself was.
    const Bytes book = FileReadAll(BookPath()).value_or(Bytes());
    if (!fnSauvePartie(PartieEnCours, file) || !FileReplace(BookBeside(file), book))
        throw Failure(Format("cannot write %s", file));
}

}  // namespace vanteris::sim
