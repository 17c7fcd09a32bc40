#pragma once

#include <cstdint>
#include <span>

#include "base/bytes.h"

namespace vanteris {

// The last one called decides the pixel format of every later frame; at first it is RGB555.
void MvqInitRgb555();
void MvqInitRgb565();

// Decodes the data of a video sub-chunk. Frames are 640 x 480. An intra frame needs no `refFrame`; a
// `copyDest` receives the DCT blocks too, and nothing else. False for a malformed frame, which leaves the
// destination partly written.
bool MvqDecodeFrame(ByteView frame, std::span<const std::uint16_t> refFrame,
                    std::span<std::uint16_t> destFrame, std::span<std::uint16_t> copyDest = {});

}  // namespace vanteris
