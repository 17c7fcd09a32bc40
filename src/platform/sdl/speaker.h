#pragma once

#include <SDL.h>

#include "platform/sound_device.h"

namespace vanteris::platform::sdl {

class Speaker {
public:
    bool Open(SoundSource source);
    void Close();
    // Needs no open source, and returns when the tone has ended.
    static void Beep();

private:
    SoundSource source_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace vanteris::platform::sdl
