#pragma once

#include <span>
#include <string_view>

#include "bake/sound/signal.h"

namespace vanteris::bake {

struct Note {
    double pitch = 60;  // of a noise: where its colour lies
    double hold = 1;    // seconds; what is struck or plucked rings for its own time
    double glide = 0;   // semitones travelled while the note is held

    double FrequencyAt(double seconds) const { return Frequency(pitch + glide * Ease(seconds / hold)); }
};

struct Voice {
    std::string_view name;
    Signal (*play)(const Note& note, Dice& dice);
};

std::span<const Voice> Instruments();
// Weather, creatures, drums and the like.
std::span<const Voice> Noises();

// Throws when there is none of that name.
const Voice& FindVoice(std::string_view name);
// Every voice comes out equally strong, so that a gain means the same for all.
Signal PlayNote(const Voice& voice, const Note& note, Dice& dice);

// The root mean square of the loudest stretch of that length.
double LoudestLevel(std::span<const float> signal, std::size_t window);
double Peak(std::span<const float> signal);

}  // namespace vanteris::bake
