#pragma once

// Turns a score into a finished sound file.

#include <vector>

#include "bake/sound/voices.h"
#include "base/bytes.h"

namespace vanteris::bake {

struct Event {
    const Voice* voice;
    double time;
    Note note;
    double gain = 0;  // dB
    double pan = 0;   // from -1, left, to 1
};

using Score = std::vector<Event>;

struct Take {
    double length;
    int channels = 1;
    // What rings past the end of a loop sounds over its start; any other sound fades to silence.
    bool loop = false;
    double hall = 2;       // seconds of reverberation
    double wet = 0.4;      // its strength beside the direct sound
    double level = -20;    // dB below full scale, of the loudest stretch
    double stretch = 0.4;  // seconds
};

// Interleaved samples, which never reach full scale.
std::vector<std::int16_t> Record(const Score& score, const Take& take, Dice& dice);

Bytes WriteWav(std::span<const std::int16_t> samples, int channels);

}  // namespace vanteris::bake
