#pragma once

// A line is a message's name, then its arguments in double quotes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vanteris::zelm {

using Words = std::vector<std::string>;

constexpr std::string_view HostName = "Serveur";
constexpr std::size_t MaxNameLength = 32;
constexpr std::size_t MaxWordLength = 1000;

int AXExtractNWords(std::string_view line);
// Counted from 0. A quoted word keeps its quotes; a missing one is empty.
std::string_view AXExtract(std::string_view line, int index);
std::string_view Unquoted(std::string_view word);

// Without quotes, and the name without its "__".
Words ParseLine(std::string_view line);
// Whatever the arguments hold, each stays one word: quotes and control characters are replaced.
std::string MakeLine(const Words& words);

// Fit for a game or a god: it goes into paths and quoted words unchanged.
bool IsName(std::string_view name);
// "ORVANE/<game>/<file>", which cannot lead out of the exchange folder.
bool IsExchangePath(std::string_view path);
// The number after the last occurrence of the marker, as in "_A"; -1 without one.
int NumberAfter(std::string_view path, std::string_view marker);

}  // namespace vanteris::zelm
