#pragma once

#include <string_view>

namespace vanteris {

// Tells a word that `LeadingInt` reads as 0 from one that holds no number at all.
constexpr bool StartsWithInt(std::string_view word) {
    if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
    return !word.empty() && word.front() >= '0' && word.front() <= '9';
}

}  // namespace vanteris
