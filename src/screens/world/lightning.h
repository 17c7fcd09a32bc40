#pragma once

#include <cstdint>

namespace vanteris {

struct Bulle;

// The arc between a bubble of the ring and its god. It runs toward the god when the bubble yields more than
// it costs, and the larger that balance is against the god's flux, the faster and the stronger.
struct Lightning {
    static constexpr int Frames = 11;
    static constexpr int Sets = 3;

    int frame = 0;
    int direction = 0;  // 1 forward, -1 backward, 0 still
    int speed = 0;      // the length of a step, in units of 20 ms
    int countdown = 0;  // steps to wait before moving
    int set = 0;
    std::uint32_t lastStep = 0;

    // A still arc keeps its set.
    void Measure(const Bulle& bulle, std::int64_t fluxDivisor);
    // True when the frame has changed.
    bool Advance(std::uint32_t now);
};

}  // namespace vanteris
