/*
 * Declares the table of screens that WinMain gives to RunScreens.
 */
#pragma once

#include <vector>

#include "ui/dispatcher.h"

namespace vanteris {

std::vector<ScreenEntry> ScreenTable();

}  // namespace vanteris
