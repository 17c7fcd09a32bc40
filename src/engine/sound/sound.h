#pragma once

// What the game calls to make noise. Names are data files, such as "MUS\\NODE.WAV"; volumes run from 0 to 16.
// Everything honours the options, and is harmless on a machine without sound.

#include <string>
#include <string_view>

namespace vanteris {

// The four effect channels. A new sound replaces the one on its channel.
constexpr int ChannelTerrain = 0;  // a city's surroundings, or one side of a combat
constexpr int ChannelPeople = 1;   // a city's inhabitants, or the other side
constexpr int ChannelEffect = 2;
constexpr int ChannelVoice = 3;

constexpr int PlayOnce = 1;
constexpr int PlayEndlessly = -1;

// The program's entry keeps here what `SoundInit` answered.
extern bool SoundAvailable;
bool SoundInit();
void SoundShutdown();

// Without a name, replays the last track.
bool PlayMusic(std::string_view name = {});
// A screen's own music, which gives way to the playlist when `bMusiqueContinue` is on.
void PlayScreenMusic(std::string_view name);
// While `bMusique` is on, the next idle tick finds the music ended and starts it again.
void StopMusic();
void SetMusicVolume(int volume);

// A count of 0 or 1 plays once; a count n above 1 plays n + 1 times.
bool PlayEffect(std::string_view name, int channel = ChannelEffect, int loopCount = PlayOnce);
std::string PowerSoundName(int power);
bool PlayPowerSound(int power, int channel = ChannelEffect);
// The narration of a message in the current language, when `bSonsVoixOffCreation` is on.
bool PlayVoice(std::string_view messageId);
void StopEffects();
void SetEffectVolume(int channel, int volume);

// The click sounds of widgets. No data fills the list, so it needs neither loading nor freeing.
void PlayListedEffect(int slot);
void SetEffectListVolume(int volume);

// For the idle tick.
void UpdateMusic();
void UpdateEffects();

}  // namespace vanteris
