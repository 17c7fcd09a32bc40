#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <set>
#include <tuple>

#include "bake/sound/composer.h"
#include "engine/sound/wave_file.h"
#include "support/game_folder.h"

namespace vanteris::bake {
namespace {

template <class Samples>
double StrengthAt(const Samples& signal, double frequency, int rate = SampleRate) {
    std::complex<double> sum;
    const auto length = static_cast<std::size_t>(0.4 * rate);
    for (std::size_t index = 0; index < std::min(signal.size(), length); ++index) {
        sum += static_cast<double>(signal[index]) *
               std::polar(1.0, Tau * frequency * static_cast<double>(index) / rate);
    }
    return std::abs(sum) / static_cast<double>(length);
}

TEST(Synthesiser, TheGameReadsWhatIsWritten) {
    const test::GameFolder folder;
    folder.Write("A.WAV", WriteWav(std::vector<std::int16_t>{1, -2, 0x1234, 0}, 2));
    std::optional<WaveFile> wave = WavOpen(GamePath("A.WAV"));
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.BytesPerSecond(), 88200U);
    EXPECT_EQ(WavRead(*wave, 100), (Bytes{1, 0, 0xFE, 0xFF, 0x34, 0x12, 0, 0}));
}

TEST(Synthesiser, InstrumentsAreInTune) {
    Dice dice(1);
    for (const Voice& voice : Instruments()) {
        const Signal signal = PlayNote(voice, {.pitch = 69, .hold = 0.5}, dice);
        EXPECT_GT(StrengthAt(signal, 440), 2 * std::max(StrengthAt(signal, 415.3), StrengthAt(signal, 466.2)))
            << voice.name;
    }
}

TEST(Synthesiser, NoVoiceClicksAtEitherEnd) {
    Dice dice(1);
    for (std::span<const Voice> family : {Instruments(), Noises()}) {
        for (const Voice& voice : family) {
            const Signal signal = PlayNote(voice, {}, dice);
            ASSERT_FALSE(signal.empty()) << voice.name;
            EXPECT_LT(std::abs(signal.front()) + std::abs(signal.back()), 0.01) << voice.name;
        }
    }
}

TEST(Synthesiser, ALoopHasNoSeamAndNothingClips) {
    for (int rate : {SampleRate, SampleRate / 2}) {
        Dice dice(1);
        const Score score{{&FindVoice("glass"), 0.6, {.pitch = 45, .hold = 0.6}}};
        const std::vector<std::int16_t> samples =
            Record(score, {.length = 1, .loop = true, .level = 0, .rate = rate}, dice).samples;
        // Three decibels below full scale.
        EXPECT_NEAR(std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)), 23197, 1) << rate;
        // The curve goes on across the seam in the direction it had.
        EXPECT_NEAR(samples.front(), 2 * samples.back() - samples[samples.size() - 2], 50 * SampleRate / rate)
            << rate;
        EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + 250 * rate / SampleRate), 5000)
            << rate;
    }
}

TEST(Synthesiser, AFileAtALowerRateKeepsTheTuneAndDropsWhatItCannotHold) {
    const Voice* flute = &FindVoice("flute");
    // A5 and A8, which half the rate cannot hold and would fold back to 3985 Hz.
    const Score score{{flute, 0, {.pitch = 81, .hold = 0.8}}, {flute, 0, {.pitch = 117, .hold = 0.8}}};
    Take take{.length = 1, .hall = 0.1, .wet = 0};
    Dice dice(1), sameDice(1);
    const std::vector<std::int16_t> full = Record(score, take, dice).samples;
    take.rate = SampleRate / 2;
    const std::vector<std::int16_t> half = Record(score, take, sameDice).samples;
    EXPECT_EQ(half.size(), full.size() / 2);
    const double tune = StrengthAt(full, 880), high = StrengthAt(full, 7040);
    ASSERT_GT(high, tune / 10);
    // Both are brought to the same loudness, which the high note no longer shares.
    EXPECT_GT(StrengthAt(half, 880, take.rate), tune);
    EXPECT_LT(StrengthAt(half, 3985, take.rate), tune / 300);
}

TEST(Synthesiser, AnyRateIsTheLowestThatLosesNothingToBeHeard) {
    // The flute's A4 fits in the lowest rate unless a floor is set; the hiss needs every sample.
    const std::tuple<const char*, int, int, int> cases[] = {
        {"flute", 69, LowestRate, 8000}, {"flute", 69, 11025, 11025}, {"hiss", 100, LowestRate, SampleRate}};
    for (const auto& [voice, pitch, lowest, rate] : cases) {
        Dice dice(1);
        const Score score{{&FindVoice(voice), 0, {.pitch = static_cast<double>(pitch), .hold = 0.5}}};
        const Recording recording = Record(score, {.length = 1, .rate = AnyRate, .lowestRate = lowest}, dice);
        EXPECT_EQ(recording.rate, rate) << voice << " " << lowest;
        EXPECT_NEAR(static_cast<double>(recording.samples.size()), rate, 1) << voice << " " << lowest;
    }
}

Signal Sine(double frequency, double amplitude, double seconds) {
    Signal signal(SampleCount(seconds));
    for (std::size_t index = 0; index < signal.size(); ++index) {
        signal[index] = static_cast<float>(amplitude * std::sin(Tau * frequency * Seconds(index)));
    }
    return signal;
}

Signal Interleave(const Signal& left, const Signal& right) {
    Signal both;
    for (std::size_t index = 0; index < left.size(); ++index)
        both.insert(both.end(), {left[index], right[index]});
    return both;
}

TEST(Synthesiser, LoudnessWeighsAsTheEarDoesAndSkipsSilence) {
    const Signal tone = Sine(997, 0.1, 2);
    Signal toneThenSilence = tone;
    toneThenSilence.resize(SampleCount(5));
    // Half a second of the tone, then a second and a half of it 5 dB softer.
    Signal falling = Sine(997, 0.1, 0.5);
    const Signal softer = Sine(997, 0.1 * Gain(-5), 1.5);
    falling.insert(falling.end(), softer.begin(), softer.end());
    const struct {
        const char* name;
        Signal signal;
        int channels;
        double stretch;
        double loudness;
        double tolerance = 0.15;
    } cases[] = {
        // A peak of -20 dB at 1 kHz; a mono sound plays on both speakers.
        {"mono", tone, 1, 0, -20},
        {"both sides", Interleave(tone, tone), 2, 0, -20},
        {"one side", Interleave(tone, Signal(tone.size())), 2, 0, -23.01},
        // Silence counts for nothing, but the 17 blocks of the tone are joined by 3 that hold part of it.
        {"followed by silence", toneThenSilence, 1, 0, -20.34},
        // A high-pass of 38 Hz takes 8.3 dB from 30 Hz, besides the 0.69 dB that 1 kHz gains.
        {"deep", Sine(30, 0.1, 2), 1, 0, -29, 0.5},
        // A shelf lifts 5 kHz by nearly its 4 dB.
        {"high", Sine(5000, 0.1, 2), 1, 0, -16.7, 0.5},
        // Of 17 blocks, 5 hold some of the louder half second: 3.4 dB above the softer part.
        {"falling, whole", falling, 1, 0, -23.4},
        {"falling, loudest stretch", falling, 1, 0.4, -20},
    };
    for (const auto& [name, signal, channels, stretch, loudness, tolerance] : cases) {
        EXPECT_NEAR(Loudness(signal, channels, stretch), loudness, tolerance) << name;
    }
    EXPECT_EQ(Loudness(Signal(1000), 1), -HUGE_VAL);
}

TEST(Synthesiser, ATakeComesOutAtItsLevel) {
    // A steady tone near 1 kHz: a loudness of -26 dB puts its peaks at 0.05 of full scale, whatever the rate.
    const Score score{{&FindVoice("glass"), 0, {.pitch = 83, .hold = 2}}};
    for (const auto& [channels, rate] : {std::pair{1, SampleRate}, {2, SampleRate}, {2, 11025}, {1, 16000}}) {
        Dice dice(1);
        const std::vector<std::int16_t> samples =
            Record(score,
                   {.length = 2, .channels = channels, .loop = true, .wet = 0, .level = -26, .rate = rate},
                   dice)
                .samples;
        double energy = 0;
        for (std::int16_t sample : samples) energy += static_cast<double>(sample) * sample;
        const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
        EXPECT_NEAR(20 * std::log10(rms * std::sqrt(2.0) / 32767), -26, 0.5) << channels << " " << rate;
    }
}

TEST(Composer, TunesKeepToTheModeMoveByStepsAndComeHome) {
    const std::pair<const char*, std::set<int>> modes[] = {{"major", {0, 2, 4, 5, 7, 9, 11}},
                                                           {"dorian", {0, 2, 3, 5, 7, 9, 10}},
                                                           {"phrygian", {0, 1, 3, 5, 7, 8, 10}}};
    const Voice* flute = &FindVoice("flute");
    std::set<std::vector<int>> tunes;
    int moves = 0;
    int steps = 0;
    for (int seed = 0; seed < 30; ++seed) {
        const auto& [mode, scale] = modes[seed % 3];
        Dice dice(seed);
        const Piece piece{.key = 60,
                          .mode = mode,
                          .beats = 3 + seed % 2,
                          .lead = flute,
                          .chords = &FindVoice("pad"),
                          .figure = &FindVoice("harp")};
        std::vector<int> tune;
        for (const Event& event : Compose(piece, dice).score) {
            const auto pitch = static_cast<int>(event.note.pitch);
            EXPECT_TRUE(scale.contains(pitch % 12)) << seed;
            if (event.voice != flute) continue;
            steps += !tune.empty() && std::abs(pitch - tune.back()) <= 2;
            tune.push_back(pitch);
            ++moves;
        }
        EXPECT_EQ(tune.back(), 60) << seed;
        tunes.insert(tune);
    }
    EXPECT_EQ(tunes.size(), 30U);
    EXPECT_GT(steps, moves / 2);
}

}  // namespace
}  // namespace vanteris::bake
