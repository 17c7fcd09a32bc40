#include "ui/word_wrap.h"

#include <algorithm>

namespace vanteris {
namespace {

constexpr std::size_t MostLines = 65;
constexpr std::size_t LongestLine = 255;

struct Break {
    std::size_t length;  // of the line
    std::size_t next;    // where the rest begins
};

Break FindBreak(std::string_view text, int width, Font font) {
    int used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') return {i, i + 1};
        used += CharWidth(text[i], font);
        if (used < width && i < LongestLine) continue;

        if (const std::size_t space = text.rfind(' ', i); space != text.npos) {
            const std::size_t last = text.find_last_not_of(' ', space);
            return {last == text.npos ? 0 : last + 1, space};
        }
        // A character wider than the line still has to go somewhere.
        const std::size_t cut = std::max<std::size_t>(i, 1);
        return {cut, cut};
    }
    return {text.size(), text.size()};
}

void SkipAll(std::string_view& text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, int width, Font font) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < MostLines) {
        const auto [length, next] = FindBreak(text, width, font);
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(next);
        SkipAll(text, " ");
        SkipAll(text, "\r\n");
    }
    return lines;
}

}  // namespace vanteris
