#pragma once

#include <functional>
#include <vector>

#include "platform/headless/headless.h"
#include "support/ui_art.h"
#include "support/world.h"
#include "ui/ecran.h"

namespace vanteris::test {

struct BareScreen : Ecran {
    // Everything, without the time passing that a frame takes.
    void RedrawAll();
};

// A world, a headless window on a black background, the art of support/ui_art.h, and a bare screen to drive.
class UiTest : public WorldTest {
protected:
    UiTest();
    ~UiTest() override;

    // Runs frames of `screen` until the input queued so far is taken, calling `react` after each poll that
    // found something.
    void RunInput(const std::function<void()>& react = {});
    void Wait(int milliseconds);
    // For code that runs a loop of its own: takes the next step after each frame that leaves no input
    // waiting. A loop that outlasts the script by a minute fails the test.
    void Script(std::vector<std::function<void()>> steps);

    // Whether `BackBuffer` is what drawing everything afresh gives.
    bool MatchesFullRedraw();

    // The fonts of the baked data set in place of the hand-made ones, whose files leave the game folder; the
    // data set becomes the media root.
    void UseShippedFonts();

    platform::headless::MachineState& machine;
    BareScreen screen;
};

}  // namespace vanteris::test
