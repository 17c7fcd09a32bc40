#pragma once

#include <cstdint>
#include <functional>

namespace vanteris {

class Ecran;

enum class FadeWay { In, Out };

// Runs frames while a level goes from 1 to 31, or back, a step each period; `show` gives the widgets that
// level. A left press skips the rest, and without `bTransitions` nothing happens at all, so the caller sets
// the final look itself. False when a close request cut it short.
bool Fade(Ecran& screen, FadeWay way, std::uint32_t period, const std::function<void(int level)>& show);

// The same fade, for what ends at half brightness.
constexpr int HalfLevel(int level) { return level / 2 + 1; }

}  // namespace vanteris
