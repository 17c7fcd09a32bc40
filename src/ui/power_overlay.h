#pragma once

#include "ui/widgets.h"

namespace vanteris {

class Ankh;
class Ecran;

// The look of a hint at the top of a world screen.
constexpr Point HintPlace = {320, 5};
constexpr TextLook HintLook = {Font::Medium, Align::Centre, WideHalo, WhiteGlow};

// What a screen does for the power in use, if there is one:
//
//     void Refresh() override {
//         power.BeforeUpdate();
//         Update();
//         ...  // paint what lies under the animation
//         power.Advance();
//         Draw();
//     }
class PowerUseOverlay {
public:
    PowerUseOverlay(Ecran& owner, Ankh& ring) : screen(owner), ankh(ring) {}

    // Erases the last frame of the animation, shows the hint, and refills the ring once the animation starts.
    void BeforeUpdate();
    // Runs the driver, and leaves the screen when the use ends or asks for another.
    void Advance();
    // For a screen that stays after the use: takes the hint away and is ready for another.
    void Reset();

private:
    Ecran& screen;
    Ankh& ankh;
    WidgetId hint;
    bool animationSeen = false;
    bool handedOver = false;
};

}  // namespace vanteris
