#pragma once

// Sums PCM buffers into 44,100 Hz stereo. The device calls `Mix` on its own thread, a test by hand; every
// operation of a buffer is locked against it.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/sound/sound_error.h"
#include "engine/sound/wave_file.h"

namespace vanteris {

class SoundBuffer;

class Mixer {
public:
    void Mix(std::span<std::int16_t> samples);
    // No cursor moves while this stays the same, and it is quicker to read than the clock.
    std::uint32_t BlocksMixed() const { return blocksMixed_.load(std::memory_order_relaxed); }

private:
    friend class SoundBuffer;

    std::atomic<std::uint32_t> blocksMixed_ = 0;
    std::mutex mutex_;
    std::vector<SoundBuffer*> buffers_;
    std::vector<float> sum_;
};

// Null while the sound is not started.
extern std::shared_ptr<Mixer> SoundMixer;

// Offsets and sizes are bytes of the buffer's own format.
class SoundBuffer {
public:
    // A buffer holds at least one block of 8-bit unsigned or 16-bit samples, mono or stereo.
    static SoundError Check(const WaveFormat& format, std::size_t size);

    // Starts silent, stopped and at full volume. The arguments must have passed `Check`.
    SoundBuffer(std::shared_ptr<Mixer> mixer, const WaveFormat& format, std::size_t size);
    ~SoundBuffer();

    std::size_t Size() const { return frameCount_ * format_.BlockSize(); }
    // Replaces `size` bytes from `offset` on: with `bytes`, then with silence.
    void Write(std::size_t offset, std::size_t size, ByteView bytes);

    // Played once, a buffer stops at its end with the cursor back at 0.
    enum class Repeat { Once, Looping };
    void PlayFromStart(Repeat repeat);
    void Stop();
    // In hundredths of a decibel: 0 is full, -10000 silent.
    void SetVolume(int volume);
    // The next byte to be played. The mixer reads no further ahead, so this is the write cursor too.
    std::size_t Cursor() const { return cursor_.load(std::memory_order_relaxed); }

    // Both are called with the mixer locked, so they may do no more than wake a thread.
    struct Notifications {
        std::vector<std::size_t> positions;
        std::function<void()> positionPlayed;
        std::function<void()> stopped;
    };
    void Notify(Notifications notifications);

private:
    friend class Mixer;

    void AddTo(std::span<float> sum);
    float SampleAt(std::ptrdiff_t frame, std::size_t channel) const;
    float Interpolate(std::size_t channel) const;
    void MoveCursor(std::size_t cursor);
    void Halt();

    std::shared_ptr<Mixer> mixer_;
    WaveFormat format_;
    std::size_t frameCount_;
    std::vector<std::int16_t> samples_;
    Notifications notifications_;
    Repeat repeat_ = Repeat::Once;
    bool playing_ = false;
    bool wrapped_ = false;  // until then, nothing comes before the first frame
    float gain_ = 1;
    std::size_t frame_ = 0;
    std::uint32_t phase_ = 0;  // of the way to the next frame, in 44,100ths
    // Read without the lock, since the idle tick polls it.
    std::atomic<std::size_t> cursor_ = 0;
};

}  // namespace vanteris
