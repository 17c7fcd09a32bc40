/*
 * Finds voices by name and evens out their strength, so that the gains of a score compare between
 * voices. PlayNote divides what a voice plays by a level taken from LoudestLevel and Peak.
 */
#include "bake/sound/voices.h"

#include <algorithm>

#include "bake/error.h"
#include "base/text.h"

namespace vanteris::bake {

const Voice& FindVoice(std::string_view name) {
    std::string known;
    for (std::span<const Voice> family : {Instruments(), Noises()}) {
        for (const Voice& voice : family) {
            if (voice.name == name) return voice;
            known += Format(" %s", voice.name);
        }
    }
    throw BakeError(Format("no voice is called '%s'; there are:%s", name, known));
}

Signal PlayNote(const Voice& voice, const Note& note, Dice& dice) {
    // A tick has next to no energy, and must not be raised to a bang for it.
    constexpr double HighestCrest = 6;
    Signal signal = voice.play(note, dice);
    // A click with a peak of 1 and hardly any energy is divided by 1/6 and so peaks at 6, however
    // short it is.
    const double level = std::max(LoudestLevel(signal, SampleCount(0.25)), Peak(signal) / HighestCrest);
    if (level == 0) return {};
    for (float& sample : signal) sample /= static_cast<float>(level);
    return signal;
}

double LoudestLevel(std::span<const float> signal, std::size_t window) {
    double energy = 0;
    double highest = 0;
    for (std::size_t index = 0; index < signal.size(); ++index) {
        energy += signal[index] * signal[index];
        // Drops the sample that leaves the window, keeping a running sum.
        if (index >= window) energy -= signal[index - window] * signal[index - window];
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / static_cast<double>(window));
}

double Peak(std::span<const float> signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace vanteris::bake
