#pragma once

#include <string>

#include "bake/sources.h"

namespace vanteris::bake {

// The UTF-8 of `file` in Windows-1252. Throws `BakeError` with the file and line of a character that has no
// code.
std::string ToGameText(const SourceFile& file);

}  // namespace vanteris::bake
