/*
 * Resamples PCM buffers to the output rate and adds them up as interleaved stereo. A buffer enters
 * the mixer's list when constructed and leaves it when destroyed. Each mixed block has every
 * listed buffer add its own sound, advance its position and call its notifications. The mixer's
 * mutex guards all of this, so the private methods expect it to be held and must not lock it
 * again.
 */
#include "engine/sound/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/sound_device.h"

namespace vanteris {

std::shared_ptr<Mixer> SoundMixer;

namespace {

constexpr std::uint32_t HighestRate = 384000;
constexpr std::uint32_t OutputRate = platform::SoundRate;
// And below: nothing is heard.
constexpr int SilentVolume = -10000;

}  // namespace

void Mixer::Mix(std::span<std::int16_t> samples) {
    const std::lock_guard lock(mutex_);
    sum_.assign(samples.size(), 0);
    for (SoundBuffer* buffer : buffers_) buffer->AddTo(sum_);
    ++blocksMixed_;
    // Limiting waits until all buffers are summed. Adding half away from zero makes the cast round
    // to nearest: -2.6 becomes -3.1, then -3.
    std::ranges::transform(sum_, samples.begin(), [](float value) {
        return static_cast<std::int16_t>(std::clamp(value + std::copysign(0.5F, value), -32768.0F, 32767.0F));
    });
}

SoundError SoundBuffer::Check(const WaveFormat& format, std::size_t size) {
    const bool playable = (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
                          (format.channelCount == 1 || format.channelCount == 2) && format.sampleRate > 0 &&
                          format.sampleRate <= HighestRate;
    if (!playable) return SoundError::BadFormat;
    // At least one whole frame is required, because looping divides by the frame count.
    return size < format.BlockSize() ? SoundError::InvalidArgument : SoundError::None;
}

// Bytes that do not fill a frame are dropped: 10 bytes of 4-byte blocks make 2 frames. The mixer
// keeps a plain pointer to this object, so it must stay at its address until destroyed.
SoundBuffer::SoundBuffer(std::shared_ptr<Mixer> mixer, const WaveFormat& format, std::size_t size)
    : mixer_(std::move(mixer)),
      format_(format),
      frameCount_(size / format.BlockSize()),
      samples_(frameCount_ * format.channelCount) {
    const std::lock_guard lock(mixer_->mutex_);
    mixer_->buffers_.push_back(this);
}

SoundBuffer::~SoundBuffer() {
    // Waits for a block being mixed, so the mixer never touches a destroyed buffer.
    const std::lock_guard lock(mixer_->mutex_);
    std::erase(mixer_->buffers_, this);
}

void SoundBuffer::Write(std::size_t offset, std::size_t size, ByteView bytes) {
    const std::size_t sampleSize = format_.bitsPerSample / 8;
    const std::size_t first = std::min(offset / sampleSize, samples_.size());
    // Starts as zeros, so samples for which the bytes run out become silence. Decoding happens
    // before the lock, which then covers only the copy.
    std::vector<std::int16_t> decoded(std::min(size / sampleSize, samples_.size() - first));
    ByteReader reader(bytes);
    for (std::int16_t& sample : decoded) {
        if (reader.Remaining() < sampleSize) break;
        // Unsigned 8-bit sound rests at 128: 0 becomes -32768 and 255 becomes 32512.
        sample = sampleSize == 1 ? static_cast<std::int16_t>((reader.U8() - 128) * 256) : reader.I16();
    }
    const std::lock_guard lock(mixer_->mutex_);
    std::ranges::copy(decoded, std::span(samples_).subspan(first).begin());
}

void SoundBuffer::PlayFromStart(Repeat repeat) {
    const std::lock_guard lock(mixer_->mutex_);
    frame_ = phase_ = 0;
    cursor_ = 0;
    repeat_ = repeat;
    playing_ = true;
    wrapped_ = false;
}

void SoundBuffer::Stop() {
    const std::lock_guard lock(mixer_->mutex_);
    // A buffer that has already ended does not report its stop twice.
    if (playing_) Halt();
}

void SoundBuffer::SetVolume(int volume) {
    const std::lock_guard lock(mixer_->mutex_);
    // A drop of 2000 hundredths of a decibel is a factor of ten, so -2000 gives a gain of 0.1.
    gain_ = volume <= SilentVolume ? 0 : std::pow(10.0F, static_cast<float>(volume) / 2000);
}

void SoundBuffer::Notify(Notifications notifications) {
    const std::lock_guard lock(mixer_->mutex_);
    notifications_ = std::move(notifications);
}

void SoundBuffer::AddTo(std::span<float> sum) {
    if (!playing_) return;
    for (std::size_t index = 0; playing_ && index + 1 < sum.size(); index += 2) {
        const float left = Interpolate(0);
        sum[index] += gain_ * left;
        sum[index + 1] += gain_ * (format_.channelCount == 1 ? left : Interpolate(1));

        // The phase carries the fraction of a frame. At 22,050 Hz it goes 0, 22050, 0, and the
        // frame advances at every second output sample.
        phase_ += format_.sampleRate;
        frame_ += phase_ / OutputRate;
        phase_ %= OutputRate;
        if (frame_ < frameCount_) continue;
        // Notifies for positions up to the very end before the cursor jumps back to 0.
        MoveCursor(Size());
        wrapped_ = true;
        cursor_ = 0;
        // The remainder keeps the overshoot, so a loop stays in time: frame 101 of 100 becomes
        // frame 1.
        frame_ = repeat_ == Repeat::Looping ? frame_ % frameCount_ : 0;
        if (repeat_ == Repeat::Once) Halt();
    }
    MoveCursor(frame_ * format_.BlockSize());
}

float SoundBuffer::SampleAt(std::ptrdiff_t frame, std::size_t channel) const {
    const auto count = static_cast<std::ptrdiff_t>(frameCount_);
    if (frame < 0 || frame >= count) {
        // Neighbours wrap in a loop: of 100 frames, -1 reads frame 99 and 101 reads frame 1.
        // Played once, the edge frame repeats.
        frame = repeat_ == Repeat::Looping ? (frame + count) % count
                                           : std::clamp<std::ptrdiff_t>(frame, 0, count - 1);
    }
    return samples_[frame * format_.channelCount + channel];
}

// A Catmull-Rom spline: straight lines between the samples of a slower sound would make it ring.
float SoundBuffer::Interpolate(std::size_t channel) const {
    const auto frame = static_cast<std::ptrdiff_t>(frame_);
    const float from = SampleAt(frame, channel);
    if (phase_ == 0) return from;
    const float before = frame > 0 || wrapped_ ? SampleAt(frame - 1, channel) : from;
    const float to = SampleAt(frame + 1, channel);
    const float after = SampleAt(frame + 2, channel);
    const float t = static_cast<float>(phase_) / OutputRate;
    const float cubic = 3 * (from - to) + after - before;
    const float square = 2 * before - 5 * from + 4 * to - after;
    return from + t / 2 * (to - before + t * (square + t * cubic));
}

void SoundBuffer::MoveCursor(std::size_t cursor) {
    const std::size_t previous = cursor_.exchange(cursor);
    // The start is included and the end is not, so adjoining moves never count a position twice.
    // Several positions passed in one move give a single call.
    const auto played = [&](std::size_t position) { return previous <= position && position < cursor; };
    if (std::ranges::any_of(notifications_.positions, played)) notifications_.positionPlayed();
}

void SoundBuffer::Halt() {
    playing_ = false;
    if (notifications_.stopped) notifications_.stopped();
}

}  // namespace vanteris
