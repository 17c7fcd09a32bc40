/*
 * Mixes the notes of a score into a stereo signal, adds reverberation, and brings the result to
 * the wanted rate and loudness as 16-bit samples, which can then be wrapped in a WAV header.
 * Record sets the order: perform, reverberate, fade unless looping, resample, measure, scale. The
 * measuring comes after everything that alters the sound, since the final scale depends on it.
 * Delay lines and filters carry state from one sample to the next, so samples must pass through
 * them in order, with separate filters for each channel. From the reverberation on, signals are
 * interleaved.
 */
#include "bake/sound/studio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "bake/error.h"

namespace vanteris::bake {
namespace {

using Stereo = std::array<Signal, 2>;

// A ring in which `position_` marks both the oldest sample and the slot that the next one
// overwrites. Oldest must therefore be read before Push, and it returns what was pushed Length()
// calls earlier. The length must not be zero.
class Delay {
public:
    // Left implicit so that Hall can fill its arrays of lines from plain lengths.
    Delay(std::size_t length) : samples_(length) {}

    std::size_t Length() const { return samples_.size(); }
    double Oldest() const { return samples_[position_]; }
    void Push(double sample) {
        samples_[position_] = sample;
        if (++position_ == samples_.size()) position_ = 0;
    }
    // Smears a sound in time without colouring it.
    double Diffuse(double input) {
        // An all-pass: a single 1 comes out as -0.6 at once, 0.64 one length later, then 0.384 and
        // so on. The squares add up to 1, so the energy is kept and only spread out.
        const double held = input + 0.6 * Oldest();
        const double output = Oldest() - 0.6 * held;
        Push(held);
        return output;
    }

private:
    std::vector<double> samples_;
    std::size_t position_ = 0;
};

// Eight delay lines of unrelated lengths that feed one another, and lose their treble as they go.
class Hall {
public:
    explicit Hall(double seconds) {
        for (std::size_t line = 0; line < Lines; ++line) {
            // Each line loses its share of 60 dB by its length, so that all die away in the same
            // time. For 887 samples, about 0.04 s, and a hall of 2 s, that is -1.2 dB, or a factor
            // of 0.87, each time round.
            feedback_[line] = Gain(-60 * Seconds(lines_[line].Length()) / seconds);
        }
    }

    std::array<double, 2> Echo(double input) {
        input = lowCut_.Pass(input).high;
        for (Delay& diffuser : diffusers_) input = diffuser.Diffuse(input);
        for (std::size_t line = 0; line < Lines; ++line) {
            // A one-pole low-pass: a steady value passes whole, while one that alternates at every
            // sample is cut to 0.7 / 1.3, about 0.54. High notes thus fade sooner than low ones.
            // All lines are read here before any is pushed to below, since the mix needs every one
            // of them.
            damped_[line] += 0.7 * (feedback_[line] * lines_[line].Oldest() - damped_[line]);
        }
        // Taking a quarter of the sum from each line mixes them all without changing their total
        // energy: eight lines at 1 sum to 8, the reflection is 2, and each becomes -1. Decay thus
        // comes from `feedback_` and the damping alone, and the echo cannot build up.
        const double reflection = std::accumulate(damped_.begin(), damped_.end(), 0.0) * 2 / Lines;
        std::array<double, 2> output{};
        for (std::size_t line = 0; line < Lines; ++line) {
            lines_[line].Push(damped_[(line + 3) % Lines] - reflection + (line % 3 == 0 ? -input : input));
            // Even lines go to the left and odd ones to the right, so the two sides share no line
            // and their echoes differ.
            output[line % 2] += (line % 4 < 2 ? 0.35 : -0.35) * damped_[line];
        }
        return output;
    }

private:
    static constexpr std::size_t Lines = 8;
    Filter lowCut_{180, 0.7};
    std::array<Delay, 4> diffusers_{113, 163, 283, 419};
    // All are primes, in samples, so the echoes of different lines seldom coincide; they run from
    // about 40 to 123 ms.
    std::array<Delay, Lines> lines_{887, 1109, 1327, 1567, 1801, 2087, 2381, 2713};
    std::array<double, Lines> feedback_{};
    std::array<double, Lines> damped_{};
};

Stereo Perform(const Score& score, const Take& take, Dice& dice) {
    const std::size_t length = SampleCount(take.length);
    Stereo mix{Signal(length), Signal(length)};
    for (const Event& event : score) {
        const Signal note = PlayNote(*event.voice, event.note, dice);
        // Constant power: a pan of -1 gives an angle of 0 and only the left, 0 gives 0.707 on both
        // sides, and 1 only the right. The squares of both gains always add up to 1.
        const double angle = Tau / 8 * (event.pan + 1);
        const auto left = static_cast<float>(Gain(event.gain) * std::cos(angle));
        const auto right = static_cast<float>(Gain(event.gain) * std::sin(angle));
        std::size_t position = SampleCount(std::max(event.time, 0.0));
        for (float sample : note) {
            // Past the end a plain sound drops the rest of the note, while a loop wraps it to the
            // start, more than once if the note outlasts the loop.
            if (position >= length && !take.loop) break;
            if (position >= length) position %= length;
            mix[0][position] += left * sample;
            mix[1][position++] += right * sample;
        }
    }
    return mix;
}

// A loop goes through twice, so that its start already holds the echo of its end.
Signal Reverberate(const Stereo& mix, const Take& take) {
    // The hall and the filters live outside the passes, so the second pass starts with the first
    // one's echo still ringing; only the output is thrown away in between.
    Hall hall(take.hall);
    std::array rumbleCuts{Filter(32, 0.7), Filter(32, 0.7)};
    Signal output;
    for (int pass = take.loop ? 2 : 1; pass > 0; --pass) {
        output.clear();
        for (std::size_t index = 0; index < mix[0].size(); ++index) {
            const double middle = (mix[0][index] + mix[1][index]) / 2;
            const std::array<double, 2> echo = hall.Echo(middle);
            for (int side = 0; side < take.channels; ++side) {
                const double direct = take.channels == 1 ? middle : mix[side][index];
                output.push_back(
                    static_cast<float>(rumbleCuts[side].Pass(direct + take.wet * echo[side]).high));
            }
        }
    }
    return output;
}

// A second-order section, designed from its analogue prototype with the bilinear transform.
class Biquad {
public:
    static Biquad HighPass(double frequency, double resonance, int rate) {
        Biquad section(frequency, resonance, rate);
        // The coefficients sum to zero, which removes any constant offset. They are not multiplied
        // by `scale_`, so high frequencies come out at 1 / `scale_`, about 1.011 for 38 Hz at a
        // rate of 22050.
        section.forward_ = {1, -2, 1};
        return section;
    }
    // Lifts what lies above `frequency` by `lift` dB.
    static Biquad HighShelf(double frequency, double resonance, double lift, int rate) {
        Biquad section(frequency, resonance, rate);
        const double k = section.warp_;
        const double high = Gain(lift);
        const double band = std::sqrt(high);
        // The gain is 1 at the lowest frequencies and `high` at the highest, 1.585 for a lift of 4
        // dB.
        section.forward_ = {(high + band * k / resonance + k * k) * section.scale_,
                            2 * (k * k - high) * section.scale_,
                            (high - band * k / resonance + k * k) * section.scale_};
        return section;
    }

    double Pass(double input) {
        const double output = forward_[0] * input + forward_[1] * inputs_[0] + forward_[2] * inputs_[1] -
                              feedback_[0] * outputs_[0] - feedback_[1] * outputs_[1];
        inputs_ = {input, inputs_[0]};
        outputs_ = {output, outputs_[0]};
        return output;
    }

private:
    Biquad(double frequency, double resonance, int rate)
        : warp_(std::tan(std::numbers::pi * frequency / rate)),
          scale_(1 / (1 + warp_ / resonance + warp_ * warp_)),
          feedback_{2 * (warp_ * warp_ - 1) * scale_, (1 - warp_ / resonance + warp_ * warp_) * scale_} {}

    // These two must stay declared ahead of `feedback_`, whose initialiser reads them.
    double warp_;
    double scale_;
    std::array<double, 3> forward_{};
    std::array<double, 2> feedback_;
    std::array<double, 2> inputs_{};
    std::array<double, 2> outputs_{};
};

void FadeOut(Signal& signal, const Take& take) {
    // A sound of 3 s fades over its last second, and one of 7.5 s or more over 2.5 s.
    const double fade = std::min(2.5, take.length / 3);
    for (std::size_t index = 0; index < signal.size(); ++index) {
        signal[index] *= static_cast<float>(Ease((take.length - Seconds(index / take.channels)) / fade));
    }
}

// Windowed sinc: the band up to 90 % of the new limit passes, and little beyond the limit folds back. A loop
// wraps round, so that its seam stays as smooth as it was. The filter is that of `limitRate`, and only every
// `every`th output frame is made.
Signal Resample(const Signal& signal, const Take& take, int rate, int limitRate, int every = 1) {
    constexpr int Reach = 64;  // input samples on either side, at the synthesiser's rate
    using Weights = std::array<double, 2 * Reach>;
    const double cutoff = 0.45 * limitRate / SampleRate;  // cycles a sample, at the synthesiser's rate
    // The weights for an output sample that falls `fraction` / rate after an input one.
    std::unordered_map<std::int64_t, Weights> known;
    // Fractions recur, so each set of weights is worked out once: going to 11025 needs a single
    // set, and going to 16000 needs 320.
    const auto weightsAt = [&](std::int64_t fraction) -> const Weights& {
        const auto [entry, isNew] = known.try_emplace(fraction);
        if (!isNew) return entry->second;
        double total = 0;
        for (int tap = 0; tap < 2 * Reach; ++tap) {
            // The distance from input tap to output sample. Tap 63 is the input sample at or just
            // before the output one, which matches `first` below.
            const double distance = static_cast<double>(fraction) / rate + Reach - 1 - tap;
            const double x = Tau * cutoff * distance;
            const double sinc = std::abs(x) < 1e-9 ? 1 : std::sin(x) / x;
            const double window =
                0.42 + 0.5 * std::cos(Tau / 2 * distance / Reach) + 0.08 * std::cos(Tau * distance / Reach);
            entry->second[tap] = sinc * window;
            total += sinc * window;
        }
        // With a sum of 1 for every fraction, a steady signal keeps its level instead of rippling
        // from sample to sample.
        for (double& weight : entry->second) weight /= total;
        return entry->second;
    };

    const auto channels = static_cast<std::size_t>(take.channels);
    const auto frames = static_cast<std::int64_t>(signal.size() / channels);
    const std::int64_t outFrames = frames * rate / SampleRate;
    Signal output;
    output.reserve(static_cast<std::size_t>((outFrames + every - 1) / every) * channels);
    for (std::int64_t frame = 0; frame < outFrames; frame += every) {
        // Counted in units of 1 / rate of an input sample, so it stays an exact integer. Frame 3
        // at 16000 is 66150: input sample 4, with a fraction of 2150.
        const std::int64_t position = frame * SampleRate;
        const Weights& weights = weightsAt(position % rate);
        const std::int64_t first = position / rate - Reach + 1;
        const bool inside = first >= 0 && first + 2 * Reach <= frames;
        for (std::size_t side = 0; side < channels; ++side) {
            double sum = 0;
            for (int tap = 0; tap < 2 * Reach; ++tap) {
                std::int64_t at = first + tap;
                if (!inside && (at < 0 || at >= frames)) {
                    if (!take.loop) continue;
                    // The second remainder is for negative positions: with 100 frames, -5 becomes
                    // 95.
                    at = (at % frames + frames) % frames;
                }
                sum += weights[tap] * signal[static_cast<std::size_t>(at) * channels + side];
            }
            output.push_back(static_cast<float>(sum));
        }
    }
    return output;
}

// The lowest rate that loses only a faint enough share of the sound's energy to go unheard beside the rest.
int LowestFaithfulRate(const Signal& signal, const Take& take) {
    constexpr double Unheard = -36;  // dB
    constexpr int Every = 8;         // a sample of the samples is enough to judge by
    const double whole = std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
    const auto channels = static_cast<std::size_t>(take.channels);
    for (int rate : {8000, 11025, 16000}) {
        if (rate < take.lowestRate) continue;
        // Filtered for the lower rate but made at the full one, so each kept frame lines up with
        // every eighth input frame and the difference is just what the filter removes.
        const Signal kept = Resample(signal, take, SampleRate, rate, Every);
        double lost = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // In stereo, kept sample 5 is side 1 of kept frame 2, hence input frame 16 and index
            // 33.
            lost += std::pow(signal[i / channels * Every * channels + i % channels] - kept[i], 2);
        }
        // Energies are compared, so the decibels are doubled for Gain: -36 dB is a share of about
        // 0.00025.
        if (lost * Every <= whole * Gain(2 * Unheard)) return rate;
    }
    return SampleRate;
}

}  // namespace

double Loudness(std::span<const float> signal, int channels, double stretch, int rate) {
    // The ear hears little of the deepest bass, and more of what lies above 2 kHz.
    constexpr double ShelfFrequency = 1682;
    constexpr double ShelfResonance = 0.7072;
    constexpr double Shelf = 4;  // dB
    constexpr double BassFrequency = 38;
    constexpr double BassResonance = 0.5;
    constexpr double Offset = -0.691;  // dB, which the weighting adds at 1 kHz
    constexpr double Block = 0.4;      // seconds
    constexpr std::size_t Overlap = 4;
    constexpr double Silence = 70;       // dB below the loudest block
    constexpr double BelowAverage = 10;  // dB

    const std::size_t frames = signal.size() / channels;
    // The power of any window is then one subtraction, however long the window; both sides are
    // added into the same sums.
    std::vector<double> powers(frames + 1);  // summed from the start
    for (int side = 0; side < channels; ++side) {
        Biquad shelf = Biquad::HighShelf(ShelfFrequency, ShelfResonance, Shelf, rate);
        Biquad bass = Biquad::HighPass(BassFrequency, BassResonance, rate);
        double sum = 0;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const double weighted = bass.Pass(shelf.Pass(signal[frame * channels + side]));
            sum += weighted * weighted * (channels == 1 ? 2 : 1);
            powers[frame + 1] += sum;
        }
    }
    const std::size_t window =
        std::min(frames, static_cast<std::size_t>((stretch > 0 ? stretch : Block) * rate));
    if (window == 0) return -HUGE_VAL;
    // A given stretch slides one frame at a time to find the loudest place exactly; blocks of 0.4
    // s advance by a quarter of their length.
    const std::size_t hop = stretch > 0 ? 1 : std::max<std::size_t>(window / Overlap, 1);
    std::vector<double> windows;
    for (std::size_t start = 0; start + window <= frames; start += hop) {
        windows.push_back((powers[start + window] - powers[start]) / static_cast<double>(window));
    }
    const auto level = [](double power) { return power > 0 ? Offset + 10 * std::log10(power) : -HUGE_VAL; };
    if (stretch > 0) return level(std::ranges::max(windows));

    // The inverse of `level`, turning decibels back into a mean power.
    const auto power = [](double decibels) { return Gain(2 * (decibels - Offset)); };
    const auto averageAbove = [&windows](double gate) {
        double sum = 0;
        int counted = 0;
        for (double mean : windows) {
            if (mean <= gate) continue;
            sum += mean;
            ++counted;
        }
        return counted == 0 ? 0.0 : sum / counted;
    };
    // Silence does not count, nor then whatever lies far below the average of the rest.
    const double heard = averageAbove(std::ranges::max(windows) * Gain(-2 * Silence));
    return level(averageAbove(power(level(heard) - BelowAverage)));
}

Recording Record(const Score& score, const Take& take, Dice& dice) {
    constexpr double Ceiling = -3;  // dB
    Signal signal = Reverberate(Perform(score, take, dice), take);
    if (!take.loop) FadeOut(signal, take);
    // Measured on what the file will hold, so that the level keeps.
    const int rate = take.rate == AnyRate ? LowestFaithfulRate(signal, take) : take.rate;
    if (rate != SampleRate) signal = Resample(signal, take, rate, rate);
    const double loudness = Loudness(signal, take.channels, take.stretch, rate);
    // Silence measures as minus infinity, which would make the gain below infinite.
    if (!std::isfinite(loudness)) throw BakeError("the sound is silent");
    // The smaller gain wins, so a sound with sharp peaks may end up quieter than `level`. The
    // ceiling keeps samples within about 23197, well inside 16 bits.
    const double scale = 32767 * std::min(Gain(take.level - loudness), Gain(Ceiling) / Peak(signal));
    std::vector<std::int16_t> samples(signal.size());
    std::ranges::transform(signal, samples.begin(), [scale](float sample) {
        return static_cast<std::int16_t>(std::lround(scale * sample));
    });
    return {std::move(samples), rate};
}

Bytes WriteWav(std::span<const std::int16_t> samples, int channels, int rate) {
    constexpr int HeaderSize = 44;
    constexpr int FormatSize = 16;
    constexpr int PcmTag = 1;
    ByteWriter writer;
    writer.Append(AsBytes("RIFF"));
    // The RIFF size leaves out its own tag and size field, 8 bytes. HeaderSize must match the
    // fields written here.
    writer.Int32(HeaderSize - 8 + samples.size_bytes());
    writer.Append(AsBytes("WAVEfmt "));
    writer.Int32(FormatSize);
    writer.Int16(PcmTag);
    writer.Int16(channels);
    writer.Int32(rate);
    writer.Int32(rate * channels * 2);
    writer.Int16(channels * 2);
    writer.Int16(16);
    writer.Append(AsBytes("data"));
    writer.Int32(samples.size_bytes());
    for (std::int16_t sample : samples) writer.Int16(sample);
    return writer.Release();
}

}  // namespace vanteris::bake
