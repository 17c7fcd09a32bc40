#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vanteris::platform {

// The longest game path. A longer one is refused, never cut.
constexpr std::size_t MaxPathLength = 259;

// Maps a game path (either separator, any case) to the system's. Each component takes the spelling of the
// entry that exists; from the first missing one on they stay as written, so a new file can be named too.
// Gives nothing, and sets the last error, for a path that is empty, too long or holds a NUL.
std::optional<std::string> ResolvePath(std::string_view gamePath);

std::string WorkingFolder();
std::string ExecutableFolder();

}  // namespace vanteris::platform
