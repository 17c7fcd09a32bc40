#pragma once

#include <cstdint>
#include <string_view>

namespace vanteris {

// The codes that the mixer gives.
enum class SoundError : std::uint32_t { None = 0, BadFormat = 0x88780064, InvalidArgument = 0x80070057 };

// True, and no box, for no error.
bool ShowDirectSoundError(SoundError error, std::string_view step);

}  // namespace vanteris
