// The voices without a tune: weather, creatures, drums and machines.

#include <algorithm>

#include "bake/sound/voices.h"

namespace vanteris::bake {
namespace {

// Calls `sample` once for each sample, in order of time. The voices rely on that, as their
// filters, drifts and oscillators step forward with every call. The short ramps at both ends keep
// the signal from starting or stopping with a click.
template <class Sample>
Signal Generate(double seconds, Sample sample) {
    Signal signal(SampleCount(seconds));
    for (std::size_t index = 0; index < signal.size(); ++index) {
        const double time = Seconds(index);
        signal[index] = static_cast<float>(sample(time) * Ease(time / 0.002) * Ease((seconds - time) / 0.01));
    }
    return signal;
}

// Lasts a little longer than it is held, and fades so that its end laid over its start keeps an even power.
template <class Sample>
Signal Bed(const Note& note, Sample sample) {
    // A note held for 9 seconds gives 10, of which the last lies over the first when looped; one
    // held for 2 fades for two thirds of a second. The square root makes the powers of the two
    // overlapping parts, rather than their levels, add up to 1.
    const double fade = std::min(1.0, note.hold / 3);
    return Generate(note.hold + fade, [&](double time) {
        return sample(time) * std::sqrt(Ease(time / fade) * (1 - Ease((time - note.hold) / fade)));
    });
}

// Rises to 1 and falls back as `x` goes from 0 to 1.
double Arch(double x) { return x <= 0 || x >= 1 ? 0 : std::pow(std::sin(Tau / 2 * x), 2); }

// The phase adds up from call to call, so the frequency may change at every sample without a jump
// in the wave. Each call is one sample of time, so a voice must call it just once per sample.
class Oscillator {
public:
    double Next(double frequency) { return std::sin(phase_ += Tau * frequency / SampleRate); }

private:
    double phase_ = 0;
};

Signal Wind(const Note& note, Dice& dice) {
    // The 1 is only a starting value: the filter is tuned before its first sample passes.
    Filter whistle(1, 3);
    Filter body(Frequency(note.pitch), 0.6);
    Filter soften(4 * Frequency(note.pitch), 0.6);
    Drift gusts(0.5, dice);
    return Bed(note, [&](double time) {
        const double gust = gusts.Next();
        const double noise = soften.Pass(dice.Noise()).low;
        // One gust moves both the whistle's pitch and, below, the loudness, so the wind sounds
        // higher as it blows harder.
        whistle.Tune(note.FrequencyAt(time) * std::exp2(0.6 * gust));
        return (whistle.Pass(noise).band + 0.4 * body.Pass(noise).low) * (1 + 0.45 * gust);
    });
}

Signal Rumble(const Note& note, Dice& dice) {
    Filter filter(1, 1.2);
    Drift roll(5, dice);
    return Bed(note, [&](double time) {
        filter.Tune(note.FrequencyAt(time));
        // The slow drift changes the loudness alone, while the cutoff follows the note's glide.
        const double swell = 1 + 0.5 * roll.Next();
        return swell * filter.Pass(dice.Noise()).low;
    });
}

// Rain, leaves or sand, by its pitch.
Signal Hiss(const Note& note, Dice& dice) {
    Filter filter(Frequency(note.pitch), 0.8);
    Filter soften(2 * Frequency(note.pitch), 0.7);
    Drift sway(0.9, dice);
    return Bed(note, [&](double) {
        // The fifth power keeps the sign but flattens small values far more than large ones: 0.5
        // becomes 0.03 and 0.9 becomes 0.59. Even noise turns into separate grains.
        const double grain = std::pow(dice.Noise(), 5);
        return soften.Pass(filter.Pass(grain).band).low * (1 + 0.35 * sway.Next());
    });
}

Signal Fire(const Note& note, Dice& dice) {
    Filter roar(Frequency(note.pitch), 0.8);
    Filter snap(2400, 1);
    Drift flicker(9, dice);
    double spark = 0;
    return Bed(note, [&](double) {
        // A spark loses half its strength in about 46 samples, which makes a short snap.
        spark *= 0.985;
        // Measured against the sample rate, an even draw gives some 28 sparks a second whatever
        // that rate is. The cube makes most of them faint and a few loud.
        if (dice.Between(0, SampleRate) < 28) spark = std::pow(dice.Between(0.3, 1), 3);
        const double noise = dice.Noise();
        return roar.Pass(noise).low * (1 + 0.5 * flicker.Next()) + 1.2 * snap.Pass(spark * noise).band;
    });
}

Signal Wave(const Note& note, Dice& dice) {
    Filter filter(1, 0.6);
    return Generate(note.hold, [&](double time) {
        // The power of 0.6 brings the crest forward to about 0.31 of the note, so the wave breaks
        // quickly and draws back slowly. The same height opens the filter, from a quarter of the
        // note's frequency up to 1.25 times it.
        const double height = Arch(std::pow(time / note.hold, 0.6));
        filter.Tune(note.FrequencyAt(time) * (0.25 + height));
        return height * filter.Pass(dice.Noise()).low;
    });
}

Signal Whoosh(const Note& note, Dice& dice) {
    Filter filter(1, 2.5);
    Filter soften(5000, 0.7);
    return Generate(note.hold, [&](double time) {
        filter.Tune(note.FrequencyAt(time));
        return Arch(time / note.hold) * soften.Pass(filter.Pass(dice.Noise()).band).low;
    });
}

Signal Thunder(const Note& note, Dice& dice) {
    Filter filter(1, 0.8);
    Drift roll(14, dice);
    return Generate(note.hold, [&](double time) {
        // The cutoff begins at 21 times the note's frequency and has dropped to about 9 times it
        // after a tenth of a second, so a bright crack sinks into a dull roll.
        filter.Tune(Frequency(note.pitch) * (1 + 20 * std::exp(-9 * time)));
        const double swell = (1 + 0.7 * roll.Next()) * std::pow(1 - time / note.hold, 2);
        return swell * filter.Pass(dice.Noise()).low;
    });
}

Signal Spark(const Note& note, Dice& dice) {
    Oscillator carrier;
    Oscillator buzz;
    Drift jitter(70, dice);
    return Generate(note.hold, [&](double time) {
        const double jump = jitter.Next();
        // The buzz swings the frequency by up to 80 percent 110 times a second, which roughens the
        // tone.
        const double frequency = note.FrequencyAt(time) * (1 + 0.25 * jump + 0.8 * buzz.Next(110));
        return carrier.Next(frequency) * (1 + jump) * std::pow(1 - time / note.hold, 2);
    });
}

Signal Drum(const Note& note, Dice& dice) {
    Oscillator head;
    Oscillator overtone;
    Filter slap(8 * Frequency(note.pitch), 0.8);
    // The length is fixed and the note's hold is ignored. By 0.9 seconds the head has died to
    // about 0.002 of its strength, so the end is not heard as a cut.
    return Generate(0.9, [&](double time) {
        // The pitch starts 1.6 times too high and settles within a fraction of a second. The
        // overtone follows the same fall, at a ratio that is not a whole number.
        const double frequency = Frequency(note.pitch) * (1 + 0.6 * std::exp(-35 * time));
        return head.Next(frequency) * std::exp(-7 * time) +
               0.4 * overtone.Next(1.59 * frequency) * std::exp(-13 * time) +
               1.5 * slap.Pass(dice.Noise()).band * std::exp(-45 * time);
    });
}

Signal Shaker(const Note& note, Dice& dice) {
    Filter filter(Frequency(note.pitch), 1.5);
    // The square root moves the peak to a quarter of the length, 0.035 seconds in, for a quick
    // attack and a longer tail.
    return Generate(
        0.14, [&](double time) { return Arch(std::sqrt(time / 0.14)) * filter.Pass(dice.Noise()).band; });
}

// A bubble's note rises as it nears the surface.
Signal Drop(const Note& note, Dice& dice) {
    Oscillator bubble;
    // The stray is drawn once per drop, so a row of drops differs in pitch. Within the drop the
    // frequency almost doubles, reaching 1.98 times its start.
    const double frequency = Frequency(note.pitch + 3 * dice.Noise());
    return Generate(
        0.14, [&](double time) { return bubble.Next(frequency * (1 + 7 * time)) * std::exp(-42 * time); });
}

// A call repeats one syllable for as long as the note is held.
Signal Bird(const Note& note, Dice& dice) {
    Oscillator throat;
    // The shape of the syllable is drawn once, outside the loop, so that the call repeats itself
    // exactly. Another note gives another call.
    const double syllable = dice.Between(0.07, 0.2);
    const double sweep = 4 * dice.Noise();
    const double warble = dice.Between(0, 2);
    return Generate(note.hold, [&](double time) {
        const double x = std::fmod(time / syllable, 1);
        const double bend = sweep * (x - 0.5) + warble * std::sin(Tau * x);
        // `Arch` gets 1.4 times `x`, so it is silent from about 0.71 of the syllable on. That gap
        // parts the syllables and hides the jump in pitch where `x` starts again.
        return throat.Next(note.FrequencyAt(time) * std::exp2(bend / 12)) * Arch(1.4 * x) *
               std::sqrt(Arch(time / note.hold));
    });
}

Signal Cricket(const Note& note, Dice& dice) {
    Oscillator wings;
    const double chirps = dice.Between(2.5, 3.5);
    return Generate(note.hold, [&](double time) {
        // Pulses at 32 a second are gated by slower chirps that are silent for half of their time.
        // At 3 chirps a second, each holds about 5 pulses.
        return wings.Next(Frequency(note.pitch)) * Arch(std::fmod(32 * time, 1)) *
               Arch(2 * std::fmod(chirps * time, 1)) * Arch(time / note.hold);
    });
}

Signal Frog(const Note& note, Dice& dice) {
    Oscillator throat;
    const double rattle = dice.Between(24, 42);
    return Generate(note.hold, [&](double time) {
        const double tone = throat.Next(note.FrequencyAt(time));
        // `tanh` squashes the sine's peaks and so adds overtones. The square root makes each pulse
        // of the rattle rise fast and fall slowly.
        return std::tanh(2 * tone) * Arch(std::sqrt(std::fmod(rattle * time, 1))) * Arch(time / note.hold);
    });
}

// Talk heard from afar: a buzz through two wandering vowel formants, cut into syllables.
Signal Murmur(const Note& note, Dice& dice) {
    Filter jaw(1, 4);
    Filter tongue(1, 5);
    Filter distance(1300, 0.7);
    Drift intonation(4, dice);
    Drift vowel(7, dice);
    Drift syllables(9, dice);
    double phase = 0;
    return Generate(note.hold, [&](double time) {
        // Subtracting `time` lets the voice sink by a semitone a second, under the wandering
        // intonation. The phase is kept below 1, which makes the buzz a sawtooth.
        phase = std::fmod(phase + Frequency(note.pitch + 2.5 * intonation.Next() - time) / SampleRate, 1);
        const double buzz = 2 * phase - 1 + 0.5 * dice.Noise();
        // The same value tunes the first formant and sets the loudness, so the voice grows louder
        // as the jaw opens. The second formant drifts on its own.
        const double opening = syllables.Next();
        jaw.Tune(480 + 220 * opening);
        tongue.Tune(1450 + 550 * vowel.Next());
        const double speech = jaw.Pass(buzz).band + 0.7 * tongue.Pass(buzz).band;
        return distance.Pass(speech).low * Ease(opening + 0.5) * std::sqrt(Arch(time / note.hold));
    });
}

Signal Engine(const Note& note, Dice& dice) {
    Oscillator shaft;
    Filter steam(12 * Frequency(note.pitch), 1);
    return Bed(note, [&](double time) {
        // Three strokes a second, each peaking a quarter of the way through. They drive the steam
        // fully but the shaft's hum only in part, so the hum never stops between strokes.
        const double stroke = Arch(std::sqrt(std::fmod(3 * time, 1)));
        return std::tanh(2 * shaft.Next(Frequency(note.pitch))) * (0.2 + 0.1 * stroke) +
               stroke * steam.Pass(dice.Noise()).band;
    });
}

// The composer's `Beat` asks for "drum" and "shaker" by these names.
constexpr Voice Table[] = {
    {"wind", Wind},       {"rumble", Rumble}, {"hiss", Hiss},       {"fire", Fire},
    {"wave", Wave},       {"whoosh", Whoosh}, {"thunder", Thunder}, {"spark", Spark},
    {"drum", Drum},       {"shaker", Shaker}, {"drop", Drop},       {"bird", Bird},
    {"cricket", Cricket}, {"frog", Frog},     {"murmur", Murmur},   {"engine", Engine},
};

}  // namespace

std::span<const Voice> Noises() { return Table; }

}  // namespace vanteris::bake
