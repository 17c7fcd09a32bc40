/*
 * Gives other code a reference to the headless back end.
 */
#pragma once

#include "platform/backend.h"

namespace vanteris::platform::headless {

Backend& TheBackend();

}  // namespace vanteris::platform::headless
