/*
 * Plays sound through SDL in two ways. An open `Speaker` keeps a stereo device that calls
 * `FillBlock` for each block, which asks the stored source for samples. `Beep` opens a mono device
 * of its own, without a callback, and queues a finished tone.
 */
#include "platform/sdl/speaker.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace vanteris::platform::sdl {
namespace {

// 0 on failure. SDL converts to whatever the hardware takes.
SDL_AudioDeviceID OpenDevice(Uint8 channels, SDL_AudioCallback callback, void* context) {
    constexpr Uint16 BlockFrames = 1024;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioSpec format{.freq = SoundRate,
                               .format = AUDIO_S16SYS,
                               .channels = channels,
                               .samples = BlockFrames,
                               .callback = callback,
                               .userdata = context};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens devices paused; this starts the playing.
    if (device != 0) SDL_PauseAudioDevice(device, 0);
    return device;
}

void FillBlock(void* source, Uint8* bytes, int size) {
    // The block starts as silence, so samples that the source leaves untouched are not heard as
    // noise.
    SDL_memset(bytes, 0, size);
    (*static_cast<SoundSource*>(source))(
        {reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
}

}  // namespace

bool Speaker::Open(SoundSource source) {
    Close();
    source_ = std::move(source);
    // The device gets the address of `source_` and may call it at once from SDL's audio thread, so
    // the source must be in place first.
    device_ = OpenDevice(2, FillBlock, &source_);
    return device_ != 0;
}

void Speaker::Close() {
    // Closing the device ends its callbacks, so only afterwards may the source go.
    if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
    source_ = nullptr;
}

void Speaker::Beep() {
    constexpr int Milliseconds = 120;
    constexpr double Pitch = 880;
    constexpr double Loudness = 6000;
    const SDL_AudioDeviceID device = OpenDevice(1, nullptr, nullptr);
    if (device == 0) return;

    std::vector<std::int16_t> tone(SoundRate * Milliseconds / 1000);
    for (int i = 0; i < std::ssize(tone); ++i) {
        // Falls from 1 to almost 0, so the tone dies away instead of stopping with a click.
        const double fade = 1 - static_cast<double>(i) / static_cast<double>(tone.size());
        tone[i] = static_cast<std::int16_t>(Loudness * fade *
                                            std::sin(2 * std::numbers::pi * Pitch * i / SoundRate));
    }
    SDL_QueueAudio(device, tone.data(), std::span(tone).size_bytes());
    // Closing the device drops what is still queued, so the tone's length is waited out first.
    SDL_Delay(Milliseconds);
    SDL_CloseAudioDevice(device);
}

}  // namespace vanteris::platform::sdl
