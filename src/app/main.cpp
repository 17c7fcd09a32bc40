/*
 * Entry point that installs the SDL desktop, then runs WinMain on the working folder.
 */
#include <string>
#include <vector>

#include "app/win_main.h"
#include "net/bridge.h"
#include "platform/paths.h"
#include "platform/sdl/desktop.h"

int main(int argc, char** argv) {
    using namespace vanteris;
    // Named, so that it lives until WinMain returns.
    const auto desktop = platform::sdl::InstallDesktop();
    bReseauOuvert = true;
    return WinMain(platform::WorkingFolder(), std::vector<std::string>(argv + 1, argv + argc));
}
