#pragma once

// The game's state by name, for scripts. Numbers and texts alike are spelled in UTF-8.

#include <string>
#include <string_view>

namespace vanteris::drive {

// Both throw `Failure` for an unknown name, and when the record that holds the value is not there.
std::string ReadValue(std::string_view name);
void WriteValue(std::string_view name, std::string_view text);

// Once a frame, for the value "results".
void WatchResults();

}  // namespace vanteris::drive
