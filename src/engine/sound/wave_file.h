#pragma once

// RIFF/WAVE files of PCM samples. Nothing here calls the idle tick, which is what serves the sound.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/files.h"

namespace vanteris {

struct WaveFormat {
    std::uint32_t sampleRate = 0;
    std::uint16_t channelCount = 0;
    std::uint16_t bitsPerSample = 0;

    std::size_t BlockSize() const { return std::size_t{bitsPerSample} * channelCount / 8; }
    std::size_t BytesPerSecond() const { return BlockSize() * sampleRate; }
};

struct WaveFile {
    File file;
    WaveFormat format;
    std::size_t dataSize = 0;  // cut to what the file holds
    std::size_t readPos = 0;
    std::size_t dataEnd = 0;
};

// For the polled engine: the RIFF size must fit the file, and the samples follow the format.
std::optional<WaveFile> WavOpen(std::string_view path);
// For the streams: any RIFF size, and the two chunks in either order.
std::optional<WaveFile> MmioOpenWave(std::string_view path);
// The next `count` bytes of samples: fewer at their end, or when the file fails.
Bytes WavRead(WaveFile& wave, std::size_t count);

}  // namespace vanteris
