#pragma once

#include <string>
#include <string_view>

namespace vanteris::bake {

// 32 hexadecimal digits that stand for `content`.
std::string Digest(std::string_view content);

}  // namespace vanteris::bake
