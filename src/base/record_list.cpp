/*
 * Shows the diagnostics for bad search keys, and only while `cDebug` is above 0. The search goes
 * on afterwards. `ReportNegativeKey` expects its caller to have tested the sign; `CheckSearchKeys`
 * tests both numbers itself.
 */
#include "base/record_list.h"

#include "base/settings.h"
#include "base/text.h"
#include "platform/system.h"

namespace vanteris {

void ReportNegativeKey(std::string_view search, int key) {
    if (cDebug <= 0) return;
    platform::ShowBox(search, Format("Erreur sur parametre de recherche : %d", key),
                      platform::BoxKind::Information);
}

void CheckSearchKeys(std::string_view search, int first, int second) {
    if (cDebug <= 0 || (first >= 0 && second >= 0)) return;
    platform::ShowBox(search, Format("Erreur sur parametre de recherche : %d, %d", first, second),
                      platform::BoxKind::Information);
}

}  // namespace vanteris
