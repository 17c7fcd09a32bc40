#pragma once

// Indented dumps of the state, for developers. Nothing reads them back. Names are relative to the game
// folder.

#include <string>
#include <string_view>

#include "base/record_list.h"

namespace vanteris {

struct Action;
struct Partie;
struct Pouvoir;

void ExportDataPartie(std::string_view name, const Partie& partie);
void ExportDataFichierActions(std::string_view name, const RecordList<Action>& actions);

// A shorter dump of any list of powers.
std::string ExportData_Pouvoirs(const RecordList<Pouvoir>& pouvoirs, int depth);

}  // namespace vanteris
