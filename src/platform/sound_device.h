#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace vanteris::platform {

constexpr int SoundRate = 44100;

// Fills a block of interleaved 16-bit stereo samples. The real device calls it on a thread of its own,
// the headless one as its clock advances.
using SoundSource = std::function<void(std::span<std::int16_t> samples)>;

// False when the machine has no sound output.
bool OpenSoundDevice(SoundSource source);
// Once this returns the source is not called again.
void CloseSoundDevice();

}  // namespace vanteris::platform
