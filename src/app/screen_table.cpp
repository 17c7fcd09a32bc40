#include "app/screen_table.h"

#include "ui/ecran.h"

namespace vanteris {

// A line for each screen, in the order of their numbers: {InterOptions, Execute<EcranOptions>}.
std::vector<ScreenEntry> ScreenTable() { return {}; }

}  // namespace vanteris
