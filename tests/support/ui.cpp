/*
 * Brings up the interface on a headless machine and drives it for tests. The constructor empties
 * the machine, the choice globals and both buffers before it writes the art to the game folder and
 * loads it from there. A test then queues input and either runs `screen` through `RunInput` or
 * hands steps to `Script`, which the machine's frame callback plays inside a loop that the tested
 * code owns.
 */
#include "support/ui.h"

#include <filesystem>
#include <stdexcept>

#include "base/pump.h"
#include "base/settings.h"
#include "engine/dirty_rects.h"
#include "ui/fonts.h"
#include "ui/poll_hooks.h"
#include "ui/ui_text.h"

namespace vanteris::test {
namespace {

namespace headless = platform::headless;

headless::MachineState& FreshMachine() {
    headless::Reset();
    LastMouseMessage = {};
    EscapePressed = PendingClose = false;
    PendingButtonUp.reset();
    return headless::Machine();
}

}  // namespace

void BareScreen::RedrawAll() {
    AddFullScreenDirty();
    PropagateDirty();
    FlushDirtyRects();
    DrawWidgets(leftHeld);
    DirtyRects.clear();
}

UiTest::UiTest() : machine(FreshMachine()) {
    bQuitter = bSortieEcran = false;
    iChoixAnkh = ChoixAnkhAucun;
    cLangue = 0;
    BackBuffer.pixels.fill(0);
    BackgroundBuffer.pixels.fill(0);
    ClipRect = {};
    InitScreen();
    WriteUiData(folder);
    LoadUiSprites();
    LoadFonts();
    LoadUiText();
}

UiTest::~UiTest() {
    ServiceNetworkHook = nullptr;
    HandleNetworkMessageHook = nullptr;
    machine.onFrame = nullptr;
    CloseScreen();
}

void UiTest::RunInput(const std::function<void()>& react) {
    // One frame runs even with an empty queue, which is what lets `Wait` pass time.
    do {
        if (screen.PollEvents() && react) react();
        screen.Refresh();
    } while (!headless::InputTaken());
}

void UiTest::Wait(int milliseconds) {
    for (const Period wait(milliseconds); !wait.Elapsed();) RunInput();
}

void UiTest::Script(std::vector<std::function<void()>> steps) {
    // A step runs only once the input before it is taken. The minute restarts with each step, so
    // it does not limit the script as a whole.
    machine.onFrame = [steps, next = std::size_t{0}, patience = Period(60'000)]() mutable {
        if (patience.Elapsed()) throw std::runtime_error("the loop outlasted its script");
        if (!headless::InputTaken() || next == steps.size()) return;
        steps[next++]();
        patience.Restart();
    };
}

void UiTest::UseShippedFonts() {
    std::filesystem::remove_all(folder.Path() + "/TYPO");
    folder.UseShippedData();
    LoadFonts();
}

bool UiTest::MatchesFullRedraw() {
    // Copied first, because the redraw overwrites `BackBuffer`.
    const auto incremental = std::make_unique<ScreenBuffer>(BackBuffer);
    screen.RedrawAll();
    return BackBuffer == *incremental;
}

}  // namespace vanteris::test
