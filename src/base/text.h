#pragma once

// Text is Windows-1252 inside the game. Sources and assets are UTF-8, so a literal with an accent goes
// through `FromUtf8`.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/charset.h"

namespace vanteris {

using platform::EqualsIgnoringCase;
using platform::FromUtf8;
using platform::ToUtf8;

// ASCII letters only.
std::string ToUpper(std::string_view text);
// Without the blanks and tabs at either end.
std::string_view Trim(std::string_view text);
// The pieces between separators. A run of separators counts as one, so no piece is empty.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
// Skips blanks, then reads a sign and digits up to the first other character: 0 without digits, saturating.
int LeadingInt(std::string_view text);

struct FormatArgument {
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number)
        : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    template <std::convertible_to<std::string_view> T>
    FormatArgument(const T& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

// Formats like printf (d, i, u, x, X, c, s, f, e, g, with flags, width and precision), but by the arguments'
// real types, so a format may come from a data file: a conversion without an argument gives nothing.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace vanteris
