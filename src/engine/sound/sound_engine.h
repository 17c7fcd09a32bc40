#pragma once

// The polled engine: a music channel and four effect channels, served by the idle tick. Paths are full paths.

#include <array>
#include <string>

#include "engine/sound/sound_channel.h"

namespace vanteris {

constexpr int LoudestVolume = 16;
int VolumePercent(int volume);

extern SoundChannel MusicChannel;
extern std::array<SoundChannel, 4> EffectChannels;

// One trace level hands every sound to the streams instead, and the channels stay idle.
bool UsesStreams();

bool SoundPlayMusic(const std::string& path, int volume);
bool SoundReplayMusic();
// False once the music has ended, or when there is none. Between two services it answers true.
// The sound must have been started.
bool SoundMusicTick();
bool SoundPlayEffect(const std::string& path, int channel, int loopCount);

}  // namespace vanteris
