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

constexpr int AnyRate = 0;
constexpr int LowestRate = 8000;

struct Take {
    double length;
    int channels = 1;
    // What rings past the end of a loop sounds over its start; any other sound fades to silence.
    bool loop = false;
    double hall = 2;     // seconds of reverberation
    double wet = 0.4;    // its strength beside the direct sound
    double level = -20;  // the loudness, as `Loudness` measures it
    double stretch = 0;  // seconds: the loudest stretch of that length is measured, or with 0 the whole
    // Samples a second in the file. Below the synthesiser's own rate, what the file cannot hold is filtered
    // out. `AnyRate` takes the lowest of 8000, 11025, 16000 and 22050, from `lowestRate` up, that keeps all
    // but a share too faint to hear.
    int rate = SampleRate;
    int lowestRate = LowestRate;
};

// Of interleaved samples, in dB below full scale, weighted as the ear hears low and high frequencies: a sine
// of 1 kHz whose peaks reach full scale is at 0. A mono sound counts as played on both speakers. Without a
// stretch the whole is measured in blocks of 0.4 s, leaving out silence and then any block far quieter than
// the rest, so that neither pauses nor a dying tail count.
double Loudness(std::span<const float> signal, int channels, double stretch = 0, int rate = SampleRate);

struct Recording {
    std::vector<std::int16_t> samples;  // interleaved, and never at full scale
    int rate;
};

Recording Record(const Score& score, const Take& take, Dice& dice);

Bytes WriteWav(std::span<const std::int16_t> samples, int channels, int rate = SampleRate);

}  // namespace vanteris::bake
