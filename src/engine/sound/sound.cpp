#include "engine/sound/sound.h"

#include <algorithm>

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/warnings.h"
#include "engine/sound/playlist.h"
#include "engine/sound/sound_engine.h"
#include "engine/sound/streams.h"

namespace vanteris {
namespace {

// The full path of a data file, reported when it is missing.
std::string SoundPath(std::string_view name) {
    std::string path = DataPath(name);
    if (!FileExists(path)) ReportMissingFile(name);
    return path;
}

int TrackVolume(std::string_view name) {
    const std::int64_t volume = std::int64_t{iVolumeMusique} + MusicVolumeOffset(name) - NeutralVolumeOffset;
    return static_cast<int>(std::clamp<std::int64_t>(volume, 0, LoudestVolume));
}

}  // namespace

bool PlayMusic(std::string_view name) {
    if (!bMusique) return false;
    if (name.empty()) return SoundReplayMusic();
    // A track that cannot be found leaves the music as it is.
    const std::string path = SoundPath(name);
    if (!FileExists(path)) return false;
    return UsesStreams() ? StreamPlayFile(path) : SoundPlayMusic(path, TrackVolume(name));
}

void PlayScreenMusic(std::string_view name) {
    if (!bMusiqueContinue) PlayMusic(name);
}

void StopMusic() { ChannelStop(MusicChannel); }

void SetMusicVolume(int volume) { ChannelSetVolume(MusicChannel, VolumePercent(volume)); }

void UpdateMusic() {
    if (!bMusique || UsesStreams() || !SoundMixer || SoundMusicTick()) return;
    PlayMusic(bMusiqueContinue ? NextMusicTrack() : "");
}

bool PlayEffect(std::string_view name, int channel, int loopCount) {
    if (!bSon) return false;
    // An effect that cannot be found still ends the one on its channel, as every load does.
    const std::string path = SoundPath(name);
    return UsesStreams() ? StreamPlayFile(path) : SoundPlayEffect(path, channel, loopCount);
}

std::string PowerSoundName(int power) { return Format("SON\\POUVOIRS\\P%d.WAV", power); }

bool PlayPowerSound(int power, int channel) { return PlayEffect(PowerSoundName(power), channel); }

bool PlayVoice(std::string_view messageId) {
    return bSonsVoixOffCreation &&
           PlayEffect(Format(R"(SON\L%d\VOIX\%s.WAV)", cLangue, messageId), ChannelVoice);
}

void StopEffects() { std::ranges::for_each(EffectChannels, ChannelStop); }

void SetEffectVolume(int channel, int volume) {
    if (channel < 0 || channel >= std::ssize(EffectChannels)) return;
    ChannelSetVolume(EffectChannels[channel], VolumePercent(volume));
}

void UpdateEffects() {
    if (!bSon) return;
    for (SoundChannel& channel : EffectChannels) {
        // Spares the idle tick a call for each silent channel.
        if (channel.buffer) ChannelService(channel);
    }
}

}  // namespace vanteris
