#pragma once

namespace vanteris {

// Connects every call that a lower layer makes to a higher one.
void InstallHooks();

}  // namespace vanteris
