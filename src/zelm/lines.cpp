/*
 * Splits a line of text into words, joins words into a line, and judges which names and paths may
 * be used. Reading rests on TakeWord, which eats the line from the front and leaves quotes on, so
 * that an empty argument still counts as a word. None of it keeps any state.
 */
#include "zelm/lines.h"

#include <algorithm>

#include "base/game_folders.h"
#include "base/text.h"

namespace vanteris::zelm {
namespace {

constexpr std::size_t MaxFileNameLength = 64;

// Takes the first word off the line; empty at its end.
std::string_view TakeWord(std::string_view& line) {
    line = Trim(line);
    const bool quoted = line.starts_with('"');
    const std::size_t end = line.find(quoted ? '"' : ' ', 1);
    // The search starts at 1 to pass an opening quote. The closing one belongs to the word, and
    // without one the word takes the rest of the line.
    const std::string_view word = line.substr(0, end == std::string_view::npos ? end : end + quoted);
    line.remove_prefix(word.size());
    return word;
}

bool IsPathPart(std::string_view part, std::size_t maxLength) {
    return IsPlainName(part) && part.size() <= maxLength &&
           part.find_first_of("\":") == std::string_view::npos;
}

}  // namespace

int AXExtractNWords(std::string_view line) {
    int count = 0;
    while (!TakeWord(line).empty()) ++count;
    return count;
}

std::string_view AXExtract(std::string_view line, int index) {
    for (; index > 0; --index) TakeWord(line);
    return TakeWord(line);
}

std::string_view Unquoted(std::string_view word) {
    if (word.starts_with('"')) word.remove_prefix(1);
    if (word.ends_with('"')) word.remove_suffix(1);
    return word;
}

Words ParseLine(std::string_view line) {
    std::string_view word = TakeWord(line);
    if (word.starts_with("__")) word.remove_prefix(2);
    // Even an empty line gives one word, so callers may use front().
    Words words = {std::string(word)};
    while (!(word = TakeWord(line)).empty()) words.emplace_back(Unquoted(word));
    return words;
}

std::string MakeLine(const Words& words) {
    std::string line = words.front();
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        line += " \"";
        // Without the cast, accented bytes would be negative where char is signed, and would turn
        // into spaces.
        for (const char c : word->substr(0, MaxWordLength))
            line += c == '"' ? '\'' : static_cast<unsigned char>(c) < ' ' ? ' ' : c;
        line += '"';
    }
    return line;
}

bool IsName(std::string_view name) { return IsPathPart(name, MaxNameLength) && !Trim(name).empty(); }

bool IsExchangePath(std::string_view path) {
    constexpr std::string_view Root = "ORVANE/";
    if (!path.starts_with(Root)) return false;
    path.remove_prefix(Root.size());
    const std::size_t slash = path.find('/');
    return slash != std::string_view::npos && IsName(path.substr(0, slash)) &&
           IsPathPart(path.substr(slash + 1), MaxFileNameLength);
}

int NumberAfter(std::string_view path, std::string_view marker) {
    // The last marker counts, since the game's name may hold one too: for "_T",
    // ORVANE/A_T1/ACTIONS_3_T12.SAV gives 12.
    const std::size_t position = path.rfind(marker);
    return position == std::string_view::npos ? -1 : LeadingInt(path.substr(position + marker.size()));
}

}  // namespace vanteris::zelm
