#pragma once

#include <span>
#include <string>

namespace vanteris {

// The whole program, on whichever back end is installed; gives the exit code. `startFolder` holds
// SAVE\Orvane.ini, and `arguments` follow the program's name.
int WinMain(const std::string& startFolder, std::span<const std::string> arguments);

}  // namespace vanteris
