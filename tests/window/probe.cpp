// Shows a test card and prints the input it gets: in a real window, or, given a script, under the driver.

#include <cstdio>
#include <cstdlib>

#include "base/pump.h"
#include "base/text.h"
#include "drive/driver.h"
#include "engine/display.h"
#include "platform/sdl/desktop.h"

namespace vanteris {
namespace {

// Every level of every channel, over a one-pixel checkerboard that any smoothing would spoil.
void PaintTestCard() {
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            BackBuffer.At(x, y) = y < 64 ? 0 : y < 400 ? MakePixel(x, y, x + y) : (x + y) % 2 * 0xFFFF;
    CopyBufferToDib(BackBuffer);

    constexpr int PerLine = 75;
    for (int code = ' '; code < 256; ++code)
        DrawDibText(Format("%c", code), 20 + (code - ' ') % PerLine * 8, 8 + (code - ' ') / PerLine * 16);
}

int ShowTestCard() {
    if (!InitScreen()) return EXIT_FAILURE;
    platform::ShowCursor(false);
    PaintTestCard();
    for (;; BlitDibToWindow()) {
        const std::optional<platform::Message> message = TakeMessage();
        if (!message || message->number == platform::MsgActivate) continue;
        if (message->IsCloseRequest()) return EXIT_SUCCESS;
        std::printf("%d %d %d %d\n", message->number, message->first, message->X(), message->Y());
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace vanteris

int main(int argc, char** argv) {
    using namespace vanteris;
    if (argc > 1) drive::Drive(drive::ParseScript(argv[1]), 1, ShowTestCard);
    const auto desktop = platform::sdl::InstallDesktop();
    return ShowTestCard();
}
