#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "drive/script.h"

namespace vanteris::drive {

// The most processor time that the game has taken between two frames, in milliseconds.
inline double SlowestFrame = 0;

// Runs `game` on the headless platform and plays the script between its frames. The game owns the loop, so
// the verdict ends the process from wherever the game stands.
[[noreturn]] void Drive(Script script, std::uint32_t seed, const std::function<int()>& game);

// Whether the script tolerates a report, in UTF-8, that contains one of its `allow` texts.
bool IsAllowed(std::string_view report);

// Prints one line and ends the process.
[[noreturn]] void Fail(std::string_view reason);

}  // namespace vanteris::drive
