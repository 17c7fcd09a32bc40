#pragma once

// Saved games; docs/formats/saved-games.md gives the layout. Paths are whole game paths (see `GamePath`).
// Going back into a saved game also needs the rules: see "rules/restore_game.h".

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace vanteris {

struct Dieu;
struct Partie;
struct Pop;

enum class SaveForm {
    Full,
    Results,  // without the static tables, for a player who has them already
};

// The saved game of a slot, or of `AutoFolder`.
std::string SavedGamePath(std::string_view slot);

// The header also takes the current screen, the observer's angles and the selection.
Bytes EncodeGame(const Partie& partie, SaveForm form);
// One god with all its lists.
void fnSauveDataDieu(const Dieu& dieu, ByteWriter& out);

// Each replaces the file in one step, or fails and leaves it as it was.
bool fnSauvePartie(const Partie& partie, std::string_view path);
bool fnSauvePartieResultats(const Partie& partie, std::string_view path);

// Saves the running game with the player's selection and, when asked, copies its folder into the slot.
// A failure is shown in a box, and the previous save stays loadable.
bool fnSauvegardePartie(std::string_view slot, bool copyToSlot);

// Why the last read failed, a line for each level from the outside in.
extern std::string szErreurChargement;

// Replaces the lists that the form holds, the game's settings, the current screen, the observer's angles and
// the selection numbers; handles on the gods and bubbles that are still there hold. A failure changes
// nothing, except that a file of another version empties the context.
bool DecodeGame(ByteView bytes, Partie& partie, SaveForm form);
// Overwrites the god, only if the bytes are a whole god of the same number.
bool ifnChargeDataDieu(Dieu& dieu, ByteView bytes);
// Overwrites the population's race, only if the bytes are a block of one whole race, whatever its count says.
bool ifnChargeDataPopulation_Race(Pop& pop, ByteView bytes);

// `DecodeGame` from a file, with a warning for one that is there but damaged. Both rebuild the power indexes
// and see to a chaos god. The full read also names the races and powers in the current language.
bool ifnChargePartie(Partie& partie, std::string_view path);
bool ifnChargePartieResultats(Partie& partie, std::string_view path);

// Reads the settings and the turn counter into a scratch context, and shows any failure. Like every read,
// it overwrites the current screen, the observer's angles and the selection numbers.
bool ifnLectureEntetePartie(Partie& scratch, std::string_view path);

}  // namespace vanteris
