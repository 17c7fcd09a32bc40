#pragma once

// Every text about the world, by message id, in the player's language. See docs/formats/messages.md.
// Each text that is found, nested ones too, draws its variant from the game's one generator.

#include <string>
#include <string_view>
#include <vector>

#include "rules/messages/var_msg.h"

namespace vanteris {

// Relative to the data folder, for the current language.
std::string MessageBaseName();
// Does nothing once a base is loaded, even after a change of language. False when the file cannot be read.
bool ifnChargeTextesMsg();
// Makes the content of such a file the base.
void fnAnalyseTextesMsg(std::string_view content);
void fnLibereTextesMsg();

// A variant of the message, its variables filled from `VarMsg`. It always ends with a line feed.
// An unknown id gives "? id ? " and, like an unknown variable, is reported as missing data.
std::string ifnTexteMsg(std::string_view id);

struct VarianteMsg {
    std::string texte;
    std::string id;  // of the variant drawn; empty for an unknown message
};
// The same, for a caller that must know which variant it got.
VarianteMsg ifnTexteMsgVariante(std::string_view id);

// The text of a line of a message file, which is left in `VarMsg`. Reseeds the generator with the line's eon,
// so that a line always reads the same.
std::string ifnTexteMsgStocke(std::string_view line);

// Appends the text to the listing of that number in the folder named after the player's god.
void fnJournalMsg(int number, std::string_view id);

// For those who write the texts; neither draws nor reports anything.
bool HasMessageText(std::string_view id);
// One line for each fault of the base: an unknown variable or nested id, endless nesting, an id used twice,
// records beyond the capacity.
std::vector<std::string> CheckMessageTexts();

}  // namespace vanteris
