#pragma once

#include <cstdint>
#include <span>

namespace vanteris {

// Stands for the opening splash in the screen table: it is shown once, and no screen can ask for it.
constexpr int OpeningSplash = 1000;

struct ScreenEntry {
    int number;
    void (*execute)();
};

// The clock when `RunScreens` began.
inline std::uint32_t StartTick = 0;

// Loads what every screen needs, runs one screen after another until `bQuitter`, and frees it all. A number
// that the table lacks leads to the main menu.
void RunScreens(std::span<const ScreenEntry> screens);

// For the network: sets `bSortieEcran`, and this screen follows, whichever the running one asks for as it
// leaves. Clearing `bSortieEcran` takes the request back.
void ForceScreen(int screen);

}  // namespace vanteris
