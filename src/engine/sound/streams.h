#pragma once

// The threaded back end. Each sound flows at full volume through a buffer of ten seconds, whose quarters a
// worker refills as the mixer reports them played. A stream ends only with its file.

#include <string_view>

namespace vanteris {

// False when the file cannot be played or all five slots are still sounding.
bool StreamPlayFile(std::string_view path);
// Returns once no worker has anything to do: for a caller whose clock runs faster than the real one.
void StreamCatchUp();
// Ends every stream and joins its worker.
void StreamShutdown();

}  // namespace vanteris
