/*
 * Drives a fade by elapsed periods, not by frames counted.
 */
#include "screens/common/fade.h"

#include "base/settings.h"
#include "ui/ecran.h"

namespace vanteris {

bool Fade(Ecran& screen, FadeWay way, std::uint32_t period, const std::function<void(int level)>& show) {
    constexpr int Steps = WhiteGlow;
    if (!bTransitions) return true;

    Period step(period);
    // A late frame can add several steps, so levels may be skipped, even the last. `bSortieEcran`
    // also ends the loop, still returning true.
    for (int done = 0; done < Steps && !bSortieEcran; done += step.StepsDue()) {
        screen.PollEvents();
        if (screen.CloseRequested()) return false;
        show(way == FadeWay::In ? 1 + done : Steps - done);
        screen.Refresh();
        if (screen.LeftPressed()) break;
    }
    return true;
}

}  // namespace vanteris
