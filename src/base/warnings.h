#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vanteris {

constexpr std::string_view ProductName = "Vanteris";
constexpr std::string_view ProductVersion = "1.0.10.967";

// The first data error of the run. Once one is recorded, even an empty one, `ShowFileError` stays silent.
extern std::optional<std::string> ErrorText;

void ShowFileError(std::string_view fileName);
void ShowWarning(std::string_view text);

// Much missing data is passed over in silence by the game. Loaders report it here, so that the driver can
// fail on it. `what` reads like "file INTER\X.SPR", "message ER000101" or "interface string 12".
extern void (*MissingDataHook)(std::string_view what);
void ReportMissingData(std::string_view what);
void ReportMissingFile(std::string_view name);

}  // namespace vanteris
