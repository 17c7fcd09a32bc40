#pragma once

// One sound of the polled engine. A short one sits whole in its buffer; a long one flows through a buffer of
// three seconds, which the service refills by halves.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/sound/mixer.h"
#include "engine/sound/wave_file.h"

namespace vanteris {

struct SoundChannel {
    struct Feed {
        WaveFile wave;
        Bytes stagingBuffer;
        bool staged = false;
        // Once the last piece is in the buffer: how far the cursor, last seen at `lastCursor`, has yet to go.
        std::optional<std::size_t> bytesToEnd;
        std::size_t lastCursor = 0;
    };

    std::string fileName;  // of the last sound that loaded
    int percent = 100;     // the last volume set
    int loopCount = 0;
    bool startPending = true;
    // A whole sound: the cursor has passed the middle. A streamed one: the first half is the next to fill.
    bool halfFlag = false;
    std::optional<SoundBuffer> buffer;
    std::optional<Feed> feed;  // of a streamed sound only
};

// The sound starts at the next service, at the channel's last volume.
bool ChannelLoad(SoundChannel& channel, std::string path);
// True while the sound plays.
bool ChannelService(SoundChannel& channel);
void ChannelStop(SoundChannel& channel);
void ChannelSetVolume(SoundChannel& channel, int percent);

}  // namespace vanteris
