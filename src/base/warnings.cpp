/*
 * Records and shows the first file error of the run, and passes reports of missing data to a hook
 * if one is set.
 */
#include "base/warnings.h"

#include "base/text.h"
#include "platform/system.h"

namespace vanteris {

std::optional<std::string> ErrorText;
void (*MissingDataHook)(std::string_view what) = nullptr;

void ShowFileError(std::string_view fileName) {
    constexpr std::size_t LongestText = 255;
    if (ErrorText) return;
    // Set before the box opens, so a file error raised while it shows stays silent.
    ErrorText = Format("Erreur sur fichier '%s'", fileName).substr(0, LongestText);
    ShowWarning(*ErrorText);
}

void ShowWarning(std::string_view text) {
    platform::Beep();
    platform::ShowBox(ProductName, text, platform::BoxKind::Warning);
}

void ReportMissingData(std::string_view what) {
    if (MissingDataHook) MissingDataHook(what);
}

void ReportMissingFile(std::string_view name) { ReportMissingData("file " + std::string(name)); }

}  // namespace vanteris
