#pragma once

// The small parts that every voice is made of.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vanteris::bake {

constexpr int SampleRate = 22050;
constexpr double Tau = 2 * std::numbers::pi;

using Signal = std::vector<float>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(seconds * SampleRate); }
inline double Seconds(std::size_t samples) { return static_cast<double>(samples) / SampleRate; }
inline double Gain(double decibels) { return std::pow(10.0, decibels / 20); }
// A pitch counts semitones, with middle C at 60.
inline double Frequency(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// From 0 to 1 as `x` does, without a corner at either end.
inline double Ease(double x) { return x <= 0 ? 0 : x >= 1 ? 1 : x * x * (3 - 2 * x); }

// The standard distributions differ between libraries; these draws do not.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15 + 1) {}

    double Between(double low, double high) {
        state_ = state_ * 6364136223846793005 + 1442695040888963407;
        return low + (high - low) * static_cast<double>(state_ >> 11) * 0x1p-53;
    }
    double Noise() { return Between(-1, 1); }
    template <class Range>
    const auto& Pick(const Range& range) {
        return range[static_cast<std::size_t>(Between(0, static_cast<double>(std::size(range))))];
    }

private:
    std::uint64_t state_;
};

// Drifts between -1 and 1, turning `rate` times a second.
class Drift {
public:
    Drift(double rate, Dice& dice)
        : dice_(dice), step_(rate / SampleRate), from_(dice.Noise()), to_(dice.Noise()) {}

    double Next() {
        position_ += step_;
        if (position_ >= 1) {
            position_ -= 1;
            from_ = to_;
            to_ = dice_.Noise();
        }
        return from_ + (to_ - from_) * Ease(position_);
    }

private:
    Dice& dice_;
    double step_;
    double from_;
    double to_;
    double position_ = 0;
};

// A state-variable filter, which stays stable while it is retuned.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    Filter(double frequency, double resonance) : damping_(1 / resonance) { Tune(frequency); }

    void Tune(double frequency) {
        warp_ = std::tan(std::numbers::pi * std::fmin(frequency / SampleRate, 0.45));
        scale_ = 1 / (1 + warp_ * (warp_ + damping_));
    }

    Output Pass(double input) {
        const double band = scale_ * (bandState_ + warp_ * (input - lowState_));
        const double low = lowState_ + warp_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, damping_ * band, input - damping_ * band - low};
    }

private:
    double damping_;
    double warp_ = 0;
    double scale_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

}  // namespace vanteris::bake
