#pragma once

// The baker's own files, by their system paths.

#include <optional>
#include <string>
#include <string_view>

namespace vanteris::bake {

std::optional<std::string> ReadDiskFile(const std::string& path);
// Creates the missing folders. Nobody ever sees the file half written. Throws `BakeError` on failure.
void WriteDiskFile(const std::string& path, std::string_view content);

}  // namespace vanteris::bake
