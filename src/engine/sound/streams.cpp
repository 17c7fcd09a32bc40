/*
 * Plays wave files from disk through looping buffers, each refilled by a thread of its own.
 * `StreamPlayFile` builds a `SoundStream` in a free slot. The buffer's callbacks only set events,
 * and the worker wakes on them, refills what has been played and stops the buffer once the samples
 * are used up. The Stopped event then makes the worker leave, which frees the slot for the next
 * file.
 */
#include "engine/sound/streams.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <thread>

#include "engine/sound/mixer.h"

namespace vanteris {
namespace {

constexpr std::size_t BufferSeconds = 10;
constexpr std::size_t Quarters = 4;

// Auto-reset events with one waiter.
class StreamEvents {
public:
    // Separate bits, so that both events can be pending at once and one wake-up takes both.
    enum Event : unsigned { Played = 1, Stopped = 2 };

    void Set(Event event) {
        const std::lock_guard lock(mutex_);
        pending_ |= event;
        changed_.notify_all();
    }

    // The waiter counts as busy until it waits again or calls `Leave`.
    unsigned WaitForAny() {
        std::unique_lock lock(mutex_);
        // Going idle is announced here, since `WaitUntilHandled` may be waiting for just this
        // change.
        busy_ = false;
        changed_.notify_all();
        changed_.wait(lock, [this] { return pending_ != 0; });
        // Set under the same lock that clears `pending_`, so `WaitUntilHandled` never sees taken
        // events as already handled.
        busy_ = true;
        return std::exchange(pending_, 0);
    }

    void Leave() {
        const std::lock_guard lock(mutex_);
        left_ = true;
        changed_.notify_all();
    }

    bool HasLeft() {
        const std::lock_guard lock(mutex_);
        return left_;
    }

    void WaitUntilHandled() {
        std::unique_lock lock(mutex_);
        // A worker that has left stays marked busy, so `left_` must end the wait by itself.
        changed_.wait(lock, [this] { return left_ || (pending_ == 0 && !busy_); });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    unsigned pending_ = 0;
    bool busy_ = false;
    bool left_ = false;
};

// Plays from its construction on. From then the file and the counters are the worker's alone.
class SoundStream {
public:
    // The members are built in declaration order, so the sizes read `wave_` and not the moved-from
    // parameter. A quarter is rounded up to whole blocks: at 11025 Hz, (110250 + 3) / 4 gives
    // 27563 blocks.
    explicit SoundStream(WaveFile wave)
        : wave_(std::move(wave)),
          quarterSize_((BufferSeconds * wave_.format.sampleRate + Quarters - 1) / Quarters *
                       wave_.format.BlockSize()),
          bytesToPlay_(wave_.dataSize),
          buffer_(SoundMixer, wave_.format, Quarters * quarterSize_) {
        buffer_.Write(0, buffer_.Size(), WavRead(wave_, buffer_.Size()));
        // Set up before playing starts, so that no position goes unreported. The last position is
        // one byte short of the end, to lie within the buffer.
        buffer_.Notify({.positions = {quarterSize_, 2 * quarterSize_, 3 * quarterSize_, 4 * quarterSize_ - 1},
                        .positionPlayed = [this] { events_.Set(StreamEvents::Played); },
                        .stopped = [this] { events_.Set(StreamEvents::Stopped); }});
        buffer_.PlayFromStart(SoundBuffer::Repeat::Looping);
        worker_ = std::jthread([this] { StreamThreadProc(); });
    }
    // The worker ignores the thread's stop token. Only the Stopped event lets the join that
    // follows return.
    ~SoundStream() { buffer_.Stop(); }

    bool Finished() { return events_.HasLeft(); }
    void CatchUp() { events_.WaitUntilHandled(); }

private:
    void StreamThreadProc() {
        while ((events_.WaitForAny() & StreamEvents::Stopped) == 0) RefillPlayedQuarters();
        events_.Leave();
    }

    // Goes by the cursor, since two events that come close together wake the worker once.
    void RefillPlayedQuarters() {
        const std::size_t playing = buffer_.Cursor() / quarterSize_ % Quarters;
        // Refills up to, but not including, the quarter being played. With `writeQuarter_` 3 and
        // the cursor in quarter 1, quarters 3 and 0 are written.
        for (; writeQuarter_ != playing; writeQuarter_ = (writeQuarter_ + 1) % Quarters) {
            buffer_.Write(writeQuarter_ * quarterSize_, quarterSize_, WavRead(wave_, quarterSize_));
            // Each refilled quarter is one that has been played. The minimum keeps the unsigned
            // count from wrapping below 0 on the last, partly filled quarter.
            bytesToPlay_ -= std::min(bytesToPlay_, quarterSize_);
        }
        if (bytesToPlay_ == 0) buffer_.Stop();
    }

    WaveFile wave_;
    std::size_t quarterSize_;
    std::size_t bytesToPlay_;
    std::size_t writeQuarter_ = 0;
    StreamEvents events_;
    SoundBuffer buffer_;
    std::jthread worker_;  // last, so that it is joined before the rest goes
};

std::array<std::optional<SoundStream>, 5> StreamSlots;

}  // namespace

bool StreamPlayFile(std::string_view path) {
    const auto slot =
        std::ranges::find_if(StreamSlots, [](auto& stream) { return !stream || stream->Finished(); });
    if (!SoundMixer || slot == StreamSlots.end()) return false;
    std::optional<WaveFile> wave = MmioOpenWave(path);
    if (!wave || SoundBuffer::Check(wave->format, wave->dataSize) != SoundError::None) return false;
    // Replacing a finished stream destroys it first, and its worker has already left the loop by
    // then.
    slot->emplace(std::move(*wave));
    return true;
}

void StreamCatchUp() {
    for (std::optional<SoundStream>& stream : StreamSlots) {
        if (stream) stream->CatchUp();
    }
}

void StreamShutdown() {
    for (std::optional<SoundStream>& stream : StreamSlots) stream.reset();
}

}  // namespace vanteris
