#pragma once

#include <memory>

#include "platform/backend.h"

namespace vanteris::platform::sdl {

// The real machine. It is the installed back end for as long as it lives.
std::unique_ptr<Backend> InstallDesktop();

}  // namespace vanteris::platform::sdl
