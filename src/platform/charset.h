#pragma once

// The one place where the game's Windows-1252 meets the UTF-8 of sources, assets and the desktop.

#include <optional>
#include <string>
#include <string_view>

namespace vanteris::platform {

char32_t ToCodePoint(char gameCharacter);
std::optional<char> FromCodePoint(char32_t codePoint);

std::string ToUtf8(std::string_view gameText);
// Nothing when the text is not UTF-8 or holds a character that the game has no code for.
std::optional<std::string> TryFromUtf8(std::string_view utf8);
// Puts '?' for each such character.
std::string FromUtf8(std::string_view utf8);

// ASCII letters only, as in file names and settings keys.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vanteris::platform
