#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vanteris::tools {

// Writes RGB555 pixels, top row first, in the colours that the window shows. `path` is the system's.
bool WritePng(const std::string& path, std::span<const std::uint16_t> pixels, int width, int height);

}  // namespace vanteris::tools
