/*
 * Changes the caller's number by one from two arrow buttons, paced by `repeat` and kept within
 * `range`. The number itself is not stored here.
 */
#include "screens/common/stepper.h"

#include "screens/common/look.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

constexpr ButtonStates DownFrames = {0, 2, 0};
constexpr ButtonStates UpFrames = {1, 3, 1};

}  // namespace

Stepper::Stepper(Ecran& owner, Point downAt, Point upAt, Range allowed, std::uint32_t period)
    : screen(owner), range(allowed), repeat(period) {
    const SpritePtr arrows = LoadSprite("INTER\\bp.spr");
    down = screen.AddImageButton(arrows, DownFrames, downAt);
    up = screen.AddImageButton(arrows, UpFrames, upAt);
}

bool Stepper::Step(int& value) {
    if (!screen.PressRepeats(repeat)) return false;
    const int before = value;
    if (screen.IsUnderCursor(down) && value > range.least) --value;
    // At the bound nothing moves: with a range of 1 to 5, a press on this arrow at 5 leaves 5, and
    // `Step` returns false.
    if (screen.IsUnderCursor(up) && value < range.most) ++value;
    return value != before;
}

void Stepper::SetShade(int level) {
    for (const WidgetId arrow : {down, up}) screen.SetShade(arrow, level);
}

void Stepper::SetEnabled(bool enabled) {
    // This replaces any level given to `SetShade` before, so a fade has to set its own afterwards.
    SetShade(enabled ? 0 : HalfGlow);
    for (const WidgetId arrow : {down, up}) screen.SetInteractive(arrow, enabled);
}

}  // namespace vanteris
