/*
 * Turns a bubble's yield and upkeep into the direction, pace and strength of an arc, then steps
 * its frames by the clock; Measure sets what Advance runs on.
 */
#include "screens/world/lightning.h"

#include <cstdlib>

#include "base/sphere_geometry.h"
#include "state/bulle.h"

namespace vanteris {
namespace {

constexpr int PercentPerSet = 32;
constexpr std::uint32_t SpeedUnit = 20;

}  // namespace

void Lightning::Measure(const Bulle& bulle, std::int64_t fluxDivisor) {
    const std::int64_t upkeep = std::int64_t{bulle.iDegenes / 100} * bulle.iNrjImpos / 100;
    const std::int64_t balance = DivideBy10000(bulle.iPopu) - upkeep;
    // The divisor must not be zero.
    const std::int64_t percent = std::abs(balance) * 100 / fluxDivisor;
    const std::int64_t intensity = percent / PercentPerSet;
    direction = (balance > 0) - (balance < 0);
    // At 70 percent, 70 / 32 gives set 2 with 6 left over, so the speed is (32 - 6) / 2 = 13, or
    // 260 ms a step.
    countdown = speed = static_cast<int>(PercentPerSet - percent % PercentPerSet) / 2;
    if (direction != 0) set = intensity < Sets ? static_cast<int>(intensity) : 0;
}

bool Lightning::Advance(std::uint32_t now) {
    if (now - lastStep <= speed * SpeedUnit) return false;
    lastStep = now;
    if (countdown > 0) {
        --countdown;
        return false;
    }
    // Adding Frames keeps a backward step from going negative: 0 becomes 10.
    frame = (frame + direction + Frames) % Frames;
    return direction != 0;
}

}  // namespace vanteris
