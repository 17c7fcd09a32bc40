/*
 * Owns the music channel, the effect channels and the list of click sounds, and ties them to the
 * sound device. Starting creates the mixer that loading a channel depends on; shutting down closes
 * the device before the channels are emptied. Music is serviced through a throttled tick, whose
 * false result means that the track has ended.
 */
#include "engine/sound/sound_engine.h"

#include <algorithm>
#include <utility>

#include "base/settings.h"
#include "engine/sound/sound.h"
#include "engine/sound/streams.h"
#include "platform/sound_device.h"
#include "platform/system.h"

namespace vanteris {

bool SoundAvailable = false;
SoundChannel MusicChannel;
std::array<SoundChannel, 4> EffectChannels;

namespace {

constexpr std::uint32_t MusicServicePeriod = 50;
constexpr int EndlessLoopCount = 10000;
constexpr int LastPlayableSlot = 18;

std::array<SoundChannel, 20> EffectList;
std::uint32_t lastMusicService = 0;
std::uint32_t lastBlockSeen = 0;

}  // namespace

// Whole percents, rounded down: of 16 steps, 8 gives 50 and 5 gives 31.
int VolumePercent(int volume) { return std::clamp(volume, 0, LoudestVolume) * 100 / LoudestVolume; }

bool UsesStreams() { return cDebug == TraceStreamedSound; }

bool SoundInit() {
    auto mixer = std::make_shared<Mixer>();
    // The callback holds its own share of the mixer, so the device can call it whatever happens to
    // the global pointer. That pointer is set only once the device is open.
    if (!platform::OpenSoundDevice([mixer](std::span<std::int16_t> samples) { mixer->Mix(samples); }))
        return false;
    SoundMixer = std::move(mixer);
    return true;
}

void SoundShutdown() {
    if (!SoundMixer) return;
    platform::CloseSoundDevice();
    StopMusic();
    // Stopping keeps the name for a replay, so it is cleared separately.
    MusicChannel.fileName.clear();
    StopEffects();
    StreamShutdown();
    SoundMixer.reset();
}

bool SoundPlayMusic(const std::string& path, int volume) {
    const bool loaded = ChannelLoad(MusicChannel, path);
    // Set even after a failed load, so the channel remembers it for the next track.
    SetMusicVolume(volume);
    return loaded;
}

bool SoundReplayMusic() { return ChannelLoad(MusicChannel, MusicChannel.fileName); }

bool SoundMusicTick() {
    const std::uint32_t block = SoundMixer->BlocksMixed();
    // Without a new block no cursor has moved, so the music counts as still playing.
    if (std::exchange(lastBlockSeen, block) == block) return true;
    const std::uint32_t now = platform::Ticks();
    // Unsigned subtraction stays right when the tick counter wraps around.
    if (now - lastMusicService < MusicServicePeriod) return true;
    lastMusicService = now;
    return ChannelService(MusicChannel);
}

bool SoundPlayEffect(const std::string& path, int channel, int loopCount) {
    // Numbers past the last channel are refused, while negative ones use channel 0.
    if (channel >= std::ssize(EffectChannels)) return false;
    SoundChannel& effect = EffectChannels[std::max(channel, 0)];
    if (!ChannelLoad(effect, path)) return false;
    // Must follow the load, which resets the count to 0.
    effect.loopCount = loopCount == PlayEndlessly ? EndlessLoopCount : std::max(loopCount, 0);
    ChannelSetVolume(effect, VolumePercent(iVolumeSon));
    return true;
}

void PlayListedEffect(int slot) {
    // A slot without a loaded buffer stays silent.
    if (slot < 0 || slot > LastPlayableSlot || !EffectList[slot].buffer) return;
    EffectList[slot].buffer->PlayFromStart(SoundBuffer::Repeat::Once);
}

void SetEffectListVolume(int volume) {
    for (SoundChannel& slot : EffectList) ChannelSetVolume(slot, VolumePercent(volume));
}

}  // namespace vanteris
