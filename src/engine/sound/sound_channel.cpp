/*
 * Plays one wave file per channel by polling the buffer's cursor. Loading fills the buffer but
 * leaves it stopped; the first service starts it, and later ones detect its end and refill a
 * streamed sound. Services must come often enough to see the cursor in each part of the buffer.
 * Stopping releases the buffer and the file but keeps the name and volume, which a replay needs.
 */
#include "engine/sound/sound_channel.h"

#include <algorithm>
#include <cmath>

namespace vanteris {
namespace {

constexpr std::size_t StreamedFrom = 0x200000;
constexpr std::size_t BufferSeconds = 3;
constexpr std::size_t ReadAheadStep = 0x4000;

// In hundredths of a decibel.
int Attenuation(int percent) {
    // Percent 100 gives exponent 0 and -1, 50 gives 40 and -100, and 0 gives 80 and -10000, which
    // is silent.
    const int exponent = 80 - percent * 80 / 100;
    return -static_cast<int>(std::pow(10.0, exponent / 20.0));
}

// A little at each service, so that a slow disk never holds up a frame.
void ChannelReadAhead(SoundChannel::Feed& feed, std::size_t half) {
    if (feed.staged) return;
    const std::size_t wanted = std::min(ReadAheadStep, half - feed.stagingBuffer.size());
    const Bytes piece = WavRead(feed.wave, wanted);
    feed.stagingBuffer.insert(feed.stagingBuffer.end(), piece.begin(), piece.end());
    // A short piece means the file has ended, so what was gathered counts as ready even if it does
    // not fill the half.
    feed.staged = piece.size() < wanted || feed.stagingBuffer.size() == half;
}

bool ServiceWhole(SoundChannel& channel) {
    const std::size_t cursor = channel.buffer->Cursor();
    const std::size_t size = channel.buffer->Size();
    if (cursor > size / 2) channel.halfFlag = true;
    // A pass is counted once the cursor, having been beyond the middle, is seen in the first
    // quarter again.
    if (!channel.halfFlag || cursor >= size / 4) return true;
    channel.halfFlag = false;
    // A count of 2 falls to 1, 0 and -1, so the third pass is the last.
    return --channel.loopCount >= 0;
}

// Past the end of the file the pieces are empty, so silence follows the last sample until the end is seen.
bool ServiceStreamed(SoundChannel& channel) {
    SoundChannel::Feed& feed = *channel.feed;
    const std::size_t cursor = channel.buffer->Cursor();
    const std::size_t size = channel.buffer->Size();
    const std::size_t half = size / 2;
    // Distance forward around the ring: in 100 bytes, from 90 to 10 is 20.
    const auto distance = [size](std::size_t from, std::size_t to) { return (to + size - from) % size; };

    if (feed.bytesToEnd) {
        *feed.bytesToEnd -= std::min(*feed.bytesToEnd, distance(feed.lastCursor, cursor));
        if (*feed.bytesToEnd == 0) return false;
    }
    feed.lastCursor = cursor;

    ChannelReadAhead(feed, half);
    const std::size_t playingHalf = channel.halfFlag ? half : 0;
    // Refills only while the cursor is in the first part of the playing half, leaving at least a
    // quarter of the buffer before it reaches the bytes being written.
    if (!feed.staged || distance(playingHalf, cursor) >= size / 4) return true;

    const std::size_t freeHalf = half - playingHalf;
    channel.buffer->Write(freeHalf, half, feed.stagingBuffer);
    if (!feed.bytesToEnd && feed.stagingBuffer.size() < half) {
        // With 100 bytes, the cursor at 10 and 20 last bytes placed at 50, 60 remain to be played.
        feed.bytesToEnd = distance(cursor, freeHalf + feed.stagingBuffer.size());
    }
    channel.halfFlag = !channel.halfFlag;
    feed.staged = false;
    feed.stagingBuffer.clear();
    return true;
}

}  // namespace

// The path is a copy because a replay passes the channel's own name, which is cleared here before
// the file is opened.
bool ChannelLoad(SoundChannel& channel, std::string path) {
    ChannelStop(channel);
    // A track that fails is forgotten, or each service would replay it and bring its box back.
    channel.fileName.clear();
    std::optional<WaveFile> wave = SoundMixer ? WavOpen(path) : std::nullopt;
    if (!wave) return false;

    const WaveFormat format = wave->format;
    // Half of three seconds, rounded up to a whole frame: 66,150 frames at 44,100 Hz.
    const std::size_t half = (BufferSeconds * format.sampleRate + 1) / 2 * format.BlockSize();
    const bool whole = wave->dataSize < StreamedFrom || wave->dataSize <= 2 * half;
    const std::size_t size = whole ? wave->dataSize : 2 * half;
    if (!ShowDirectSoundError(SoundBuffer::Check(format, size), "Load - CreateSoundBuffer")) return false;

    channel.buffer.emplace(SoundMixer, format, size);
    channel.buffer->Write(0, size, WavRead(*wave, whole ? size : half));
    if (!whole) {
        Bytes secondHalf = WavRead(*wave, half);
        // The second half is staged already, so the first service can write it at once.
        channel.feed = SoundChannel::Feed{std::move(*wave), std::move(secondHalf), true};
    }
    // A new buffer starts at full volume, so the channel's own must be applied again.
    ChannelSetVolume(channel, channel.percent);
    channel.fileName = std::move(path);
    channel.startPending = true;
    channel.halfFlag = false;
    return true;
}

bool ChannelService(SoundChannel& channel) {
    if (!channel.buffer) return false;
    if (std::exchange(channel.startPending, false)) {
        // A streamed buffer has to go round as a ring. The loop count is read only now, since
        // loading zeroes it and the caller sets it afterwards.
        const bool loops = channel.feed || channel.loopCount > 1;
        channel.buffer->PlayFromStart(loops ? SoundBuffer::Repeat::Looping : SoundBuffer::Repeat::Once);
    }
    const bool playing = channel.feed ? ServiceStreamed(channel) : ServiceWhole(channel);
    if (!playing) ChannelStop(channel);
    return playing;
}

void ChannelStop(SoundChannel& channel) {
    channel.loopCount = 0;
    channel.feed.reset();
    channel.buffer.reset();
}

void ChannelSetVolume(SoundChannel& channel, int percent) {
    channel.percent = std::clamp(percent, 0, 100);
    if (channel.buffer) channel.buffer->SetVolume(Attenuation(channel.percent));
}

}  // namespace vanteris
