#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vanteris::drive {

struct NamedKey {
    std::string_view name;
    int code;
};

// The keys that are not letters or digits; those are typed.
std::span<const NamedKey> NamedKeys();
std::optional<int> KeyNamed(std::string_view name);

}  // namespace vanteris::drive
