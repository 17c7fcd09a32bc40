/*
 * Splits text into lines by adding up character widths. `WrapText` breaks before its width is
 * reached and returns copies, while `DrawParagraph` draws as it goes and lets the last word run
 * over. Both eat the front of a view until it is empty or their limit is met, so each pass has to
 * consume something.
 */
#include "ui/word_wrap.h"

#include <algorithm>

#include "ui/glyphs.h"

namespace vanteris {
namespace {

constexpr std::size_t MostLines = 65;
constexpr std::size_t LongestLine = 255;
constexpr std::size_t LongestParagraphLine = 199;
constexpr int ParagraphLineStep = 14;

struct Break {
    std::size_t length;  // of the line
    std::size_t next;    // where the rest begins
};

// The character that reaches the width stays out of the line. With characters 10 wide and a width
// of 35, "ab cd" overflows at `c`; the last space is at 2, so the result is {2, 2}.
Break FindBreak(std::string_view text, int width, Font font) {
    int used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') return {i, i + 1};
        used += CharWidth(text[i], font);
        if (used < width && i < LongestLine) continue;

        if (const std::size_t space = text.rfind(' ', i); space != text.npos) {
            const std::size_t last = text.find_last_not_of(' ', space);
            // `next` is still on the space, so the caller must skip spaces to get on. If nothing
            // but spaces comes before the break, the line is empty.
            return {last == text.npos ? 0 : last + 1, space};
        }
        // A character wider than the line still has to go somewhere.
        const std::size_t cut = std::max<std::size_t>(i, 1);
        return {cut, cut};
    }
    return {text.size(), text.size()};
}

// Empty when the text starts with a line end; the caller then removes that character and still
// steps down, which leaves a blank line.
std::string_view FirstParagraphLine(std::string_view text, int width) {
    text = text.substr(0, std::min(text.find('\n'), LongestParagraphLine));
    std::size_t length = 0;
    for (int used = 0; length < text.size() && used < width; ++length)
        used += InkWidth(text[length], GlyphWidthSmall);
    return text.substr(0, text.find(' ', length));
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

void DrawParagraph(std::string_view text, int x, int y, int width, int bottom) {
    for (; !text.empty() && y < bottom; y += ParagraphLineStep) {
        const std::string_view line = FirstParagraphLine(text, width);
        DrawFontText(line, x, y, {Font::Popup});
        text.remove_prefix(line.size());
        if (text.starts_with(' ') || text.starts_with('\n')) text.remove_prefix(1);
    }
}

// Only one space goes: a text that ends with its first space gives an empty view, not nullopt.
std::optional<std::string_view> SkipSpaces(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == text.npos) return std::nullopt;
    return text.substr(space + 1);
}

}  // namespace vanteris
