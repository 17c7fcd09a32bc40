// The pitched voices. What is bowed, blown or sung loops one period of a spectrum; what is struck or plucked
// is a sum of dying partials. Neither has anything above the highest frequency that the rate can carry.

#include <algorithm>
#include <array>
#include <complex>

#include "bake/sound/voices.h"

namespace vanteris::bake {
namespace {

// `Period` stops adding harmonics here and `Strike` skips partials above it. At middle C, about
// 262 Hz, the 32nd harmonic still fits and the 33rd does not.
constexpr double HighestPartial = 8500;

// The strength of harmonic `n`, which lies at `frequency`.
using Spectrum = double (*)(int n, double frequency);

struct Sustained {
    Spectrum spectrum;
    int players = 1;
    double detune = 0;   // semitones by which a player strays
    double vibrato = 0;  // semitones
    double attack = 0.1;
    double release = 0.3;
    double breath = 0;
};

// Gives 1 at zero and a half at the corner. `Formant` shifts the same curve to make a peak:
// centred on 450 with a width of 150, it is 1 at 450 and a half at both 300 and 600.
double Rolloff(double frequency, double corner) { return 1 / (1 + std::pow(frequency / corner, 2)); }
double Formant(double frequency, double centre, double width) { return Rolloff(frequency - centre, width); }

double Warm(int n, double f) { return Rolloff(f, 1000) / n; }
double Bowed(int n, double f) { return (Rolloff(f, 2400) + 0.5 * Formant(f, 450, 150)) / n; }
double Ah(int n, double f) {
    return (0.5 * Rolloff(f, 450) + Formant(f, 700, 130) + 0.6 * Formant(f, 1100, 130) +
            0.2 * Formant(f, 2800, 250)) /
           std::sqrt(n) * Rolloff(f, 4000);
}
double Oo(int n, double f) {
    return (Formant(f, 330, 130) + 0.3 * Formant(f, 780, 110) + 0.03 * Formant(f, 2500, 200)) / std::sqrt(n);
}
double Blown(int n, double) { return std::pow(n, -2.6); }
double Brass(int n, double f) { return Rolloff(f, 1100) * Rolloff(f, 2500) / std::pow(n, 0.6); }
double Reedy(int n, double f) { return (n % 2 == 1 ? 1 : 0.2) * Rolloff(f, 1700) / n; }
double Pipes(int n, double f) { return (n <= 4 || n == 6 || n == 8 ? 1.0 : 0.04) * Rolloff(f, 2500) / n; }
// Only the first and third harmonics sound.
double Pure(int n, double) { return n == 1 ? 1 : n == 3 ? 0.06 : 0; }
double Deep(int n, double f) { return Rolloff(f, 300) / n; }

// Holds one cycle of a tone as a table, so that a long note costs a lookup per sample instead of a
// sum of sines. Each harmonic starts at a random phase, which gives every player a wave of its own
// shape. A spectrum must not go negative, as `std::polar` does not accept a negative magnitude.
class Period {
public:
    Period(Spectrum spectrum, double frequency, Dice& dice) {
        // The first harmonic is added whatever its frequency, so a very high note is not silent.
        for (int n = 1; n == 1 || (n * frequency < HighestPartial && n <= MostHarmonics); ++n) {
            std::complex<double> partial = std::polar(spectrum(n, n * frequency), dice.Between(0, Tau));
            const std::complex<double> turn = std::polar(1.0, Tau * n / Size);
            // A multiplication turns the partial on by one sample, in place of a sine each time.
            // The loop also fills the extra last sample, where every harmonic has come full circle
            // and meets the first sample again.
            for (double& sample : samples_) {
                sample += partial.imag();
                partial *= turn;
            }
        }
    }

    // `phase` is from 0 up to 1.
    double At(double phase) const {
        // A phase below 1 gives at most index 1023, so `index + 1` reaches the extra sample and
        // needs no wrapping. A phase of 1 would read past the table.
        const auto index = static_cast<int>(phase * Size);
        return samples_[index] + (samples_[index + 1] - samples_[index]) * (phase * Size - index);
    }

private:
    static constexpr int Size = 1024;
    static constexpr int MostHarmonics = 64;
    std::array<double, Size + 1> samples_{};
};

void AddPlayer(Signal& signal, const Sustained& style, const Note& note, double detune, Dice& dice) {
    constexpr std::size_t RetuneEvery = 32;
    // The table is built for the top of a rising glide. Built for the starting pitch, its upper
    // harmonics would climb past the limit as the note rises.
    const Period period(style.spectrum, Frequency(note.pitch + std::max(note.glide, 0.0)), dice);
    const double vibratoRate = dice.Between(4.6, 5.6);
    Drift wander(1.5, dice);
    double phase = 0;
    double step = 0;
    for (std::size_t index = 0; index < signal.size(); ++index) {
        const double stray = wander.Next();
        // Pitch is worked out every 32 samples to save the sines and powers. `phase` runs on
        // through each change of `step`, so the wave does not jump. The drift still advances on
        // every sample, as it also moves the loudness.
        if (index % RetuneEvery == 0) {
            const double time = Seconds(index);
            const double vibrato = style.vibrato * Ease(time / 0.7) * std::sin(Tau * vibratoRate * time);
            step = note.FrequencyAt(time) * std::exp2((detune + vibrato + 0.03 * stray) / 12) / SampleRate;
        }
        phase += step;
        phase -= std::floor(phase);
        signal[index] += static_cast<float>(period.At(phase) * (1 + 0.1 * stray));
    }
}

Signal Sustain(const Sustained& style, const Note& note, Dice& dice) {
    Signal signal(SampleCount(note.hold + style.release));
    for (int player = 0; player < style.players; ++player) {
        // Spreads the players evenly about the true pitch. Four players with a detune of 0.1 get
        // -0.075, -0.025, 0.025 and 0.075 semitones; a single player gets 0.
        AddPlayer(signal, style, note, style.detune * (2.0 * player + 1 - style.players) / style.players,
                  dice);
    }
    // A short note would otherwise be released before its attack was over: a pad held for 0.6
    // seconds rises in 0.3 instead of 1.1.
    const double attack = std::min(style.attack, note.hold / 2);
    Filter air(2 * Frequency(note.pitch), 2);
    for (std::size_t index = 0; index < signal.size(); ++index) {
        const double time = Seconds(index);
        const double fading = 1 - Ease((time - note.hold) / style.release);
        // Breath is noise in a band an octave above the note. It joins before the envelope, so it
        // swells and fades with the tone. Styles without breath draw no dice here.
        const double breath = style.breath > 0 ? style.breath * air.Pass(dice.Noise()).band : 0;
        signal[index] = static_cast<float>((signal[index] + breath) * Ease(time / attack) * fading * fading);
    }
    return signal;
}

struct Partial {
    double ratio;
    double strength;
    double life;  // the share of the note's ring that it lasts
};

// `ring` is the seconds that a middle C takes to fall by 60 dB; higher notes die sooner.
Signal Strike(std::span<const Partial> partials, double ring, double attack, const Note& note) {
    const double frequency = Frequency(note.pitch);
    // An octave above middle C the ring shrinks to 0.5 to the power 0.35, about 0.78 of its
    // length. Low notes gain at most 30 percent.
    ring *= std::min(1.3, std::pow(Frequency(60) / frequency, 0.35));
    Signal signal(SampleCount(ring));
    for (const Partial& partial : partials) {
        if (partial.ratio * frequency > HighestPartial) continue;
        const std::size_t length = SampleCount(ring * partial.life);
        // One complex factor both turns and shrinks the partial, by just enough to lose 60 dB over
        // `length` samples. A life above 1 would reach past the end of the signal, so the tables
        // must not exceed it.
        const std::complex<double> turn = std::polar(std::pow(Gain(-60), 1.0 / static_cast<double>(length)),
                                                     Tau * partial.ratio * frequency / SampleRate);
        // Starting on the real axis makes the first sample zero. A negative strength, which
        // `Pluck` can give, only flips the wave.
        std::complex<double> value = partial.strength;
        for (float& sample : std::span(signal).first(length)) {
            sample += static_cast<float>(value.imag());
            value *= turn;
        }
    }
    for (std::size_t index = 0; index < std::min(SampleCount(attack), signal.size()); ++index) {
        signal[index] *= static_cast<float>(Ease(Seconds(index) / attack));
    }
    return signal;
}

// A string plucked at `place` of its length lacks the harmonics that have a node there.
Signal Pluck(double place, double dullness, double ring, const Note& note) {
    std::vector<Partial> partials;
    // At 0.3 of the string the 10th harmonic vanishes, since 10 * 0.3 is whole. The small cubic
    // term sharpens the upper partials as a stiff string does: the 16th lies at about 16.16. They
    // also die sooner, the 16th after 0.18 of the ring.
    for (int n = 1; n <= 16; ++n) {
        partials.push_back({n * (1 + 0.00004 * n * n), std::sin(Tau / 2 * n * place) / std::pow(n, dullness),
                            1 / (0.7 + 0.3 * n)});
    }
    return Strike(partials, ring, 0.003, note);
}

// The close pairs beat against each other: 1 and 1.003 on a note of 440 Hz throb about 1.3 times a
// second.
constexpr Partial Bell[] = {{0.5, 0.25, 1},   {1, 1, 0.9},       {1.003, 0.4, 0.9},
                            {2, 0.6, 0.6},    {2.006, 0.2, 0.6}, {3, 0.3, 0.4},
                            {4.2, 0.2, 0.22}, {5.4, 0.12, 0.15}, {6.8, 0.06, 0.1}};
constexpr Partial Celesta[] = {
    {1, 1, 1}, {2, 0.2, 0.5}, {3, 0.05, 0.3}, {4.01, 0.14, 0.2}, {9.2, 0.04, 0.05}};
constexpr Partial Marimba[] = {{1, 1, 1}, {3.99, 0.35, 0.25}, {9.9, 0.1, 0.08}};
constexpr Partial Gong[] = {{1, 1, 1},        {1.012, 0.5, 1},   {1.52, 0.6, 0.8}, {2.03, 0.6, 0.7},
                            {2.47, 0.5, 0.7}, {3.11, 0.4, 0.6},  {3.87, 0.3, 0.5}, {4.62, 0.3, 0.45},
                            {5.9, 0.2, 0.4},  {7.33, 0.15, 0.3}, {9.1, 0.1, 0.25}, {11.7, 0.06, 0.2}};
constexpr Partial Anvil[] = {{1, 1, 1}, {1.58, 0.6, 0.7}, {2.76, 0.7, 0.5}, {3.9, 0.3, 0.3}, {5.4, 0.3, 0.2}};
constexpr Partial Wood[] = {{1, 1, 1}, {1.72, 0.6, 0.6}, {2.9, 0.4, 0.4}, {4.3, 0.2, 0.25}};

// Spectrum, players, detune, vibrato, attack, release, breath.
constexpr Sustained Pad{Warm, 3, 0.11, 0, 1.1, 1.6};
constexpr Sustained Strings{Bowed, 4, 0.1, 0.07, 0.5, 1.1};
constexpr Sustained Cello{Bowed, 1, 0, 0.13, 0.14, 0.35, 0.05};
constexpr Sustained Choir{Ah, 4, 0.12, 0.14, 0.6, 1.2, 0.15};
constexpr Sustained Hum{Oo, 3, 0.09, 0.1, 0.5, 1.1, 0.05};
constexpr Sustained Singer{Ah, 1, 0, 0.2, 0.14, 0.35, 0.06};
constexpr Sustained Flute{Blown, 1, 0, 0.11, 0.07, 0.25, 0.13};
constexpr Sustained Horn{Brass, 2, 0.03, 0.03, 0.1, 0.35};
constexpr Sustained Reed{Reedy, 1, 0, 0.05, 0.06, 0.2, 0.04};
constexpr Sustained Organ{Pipes, 2, 0.04, 0, 0.15, 0.6};
constexpr Sustained Glass{Pure, 2, 0.04, 0, 0.25, 1.0};
constexpr Sustained Bass{Deep, 1, 0, 0, 0.12, 0.6};

// Taking the style as a template argument makes each `Held<...>` a plain function, which the table
// can hold without any captured state. The styles must therefore be constants with static storage.
template <const Sustained& Style>
Signal Held(const Note& note, Dice& dice) {
    return Sustain(Style, note, dice);
}

// `Harmonise` in the composer asks for "bass" by this name. The struck and plucked voices ignore
// the dice, so the same note always gives the same signal.
constexpr Voice Table[] = {
    {"pad", Held<Pad>},
    {"strings", Held<Strings>},
    {"cello", Held<Cello>},
    {"choir", Held<Choir>},
    {"hum", Held<Hum>},
    {"singer", Held<Singer>},
    {"flute", Held<Flute>},
    {"horn", Held<Horn>},
    {"reed", Held<Reed>},
    {"organ", Held<Organ>},
    {"glass", Held<Glass>},
    {"bass", Held<Bass>},
    {"harp", [](const Note& note, Dice&) { return Pluck(0.3, 1.7, 4, note); }},
    {"lute", [](const Note& note, Dice&) { return Pluck(0.14, 1.35, 2.4, note); }},
    {"bell", [](const Note& note, Dice&) { return Strike(Bell, 6, 0.002, note); }},
    {"celesta", [](const Note& note, Dice&) { return Strike(Celesta, 3.6, 0.002, note); }},
    {"marimba", [](const Note& note, Dice&) { return Strike(Marimba, 1.4, 0.002, note); }},
    {"gong", [](const Note& note, Dice&) { return Strike(Gong, 5, 0.02, note); }},
    {"anvil", [](const Note& note, Dice&) { return Strike(Anvil, 1.2, 0.001, note); }},
    {"wood", [](const Note& note, Dice&) { return Strike(Wood, 0.16, 0.001, note); }},
};

}  // namespace

// The span looks into a static table, so it stays valid for the whole run.
std::span<const Voice> Instruments() { return Table; }

}  // namespace vanteris::bake
