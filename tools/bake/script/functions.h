#pragma once

#include <string_view>
#include <vector>

#include "bake/script/value.h"

namespace vanteris::bake {

// Calls one of the functions that expressions offer (docs/assets.md).
Value CallFunction(std::string_view name, const std::vector<Value>& arguments);

}  // namespace vanteris::bake
