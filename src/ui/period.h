#pragma once

#include <cstdint>

#include "platform/system.h"

namespace vanteris {

// Paces what moves by the clock: `if (step.Due()) ...`. It starts when it is made.
class Period {
public:
    explicit Period(std::uint32_t milliseconds) : length(milliseconds) {}

    // More than the period has passed since the start.
    bool Elapsed() const { return platform::Ticks() - start > length; }
    void Restart() { start = platform::Ticks(); }
    // Once a period: it restarts whenever it answers true.
    bool Due() {
        if (!Elapsed()) return false;
        Restart();
        return true;
    }
    // For steps shorter than a frame, as in a fade: how many have passed since the last call.
    int StepsDue() {
        const std::uint32_t steps = (platform::Ticks() - start) / (length + 1);
        start += steps * (length + 1);
        return static_cast<int>(steps);
    }

private:
    std::uint32_t length;
    std::uint32_t start = platform::Ticks();
};

}  // namespace vanteris
