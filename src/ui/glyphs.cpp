/*
 * Turns a Windows-1252 character into its glyph's frame through a table built once, on first use,
 * and finds its width in a font from that frame.
 */
#include "ui/glyphs.h"

#include <string>

#include "base/text.h"

namespace vanteris {
namespace {

constexpr int LeftSingleQuote = 145;

std::array<std::uint8_t, 256> MapCharacters() {
    std::array<std::uint8_t, 256> glyphs;
    glyphs.fill(NoGlyph);
    std::uint8_t next = 0;
    // The position in the list is the frame: 'A' is 0, 'a' 26 and '0' 52.
    for (const unsigned char character : FromUtf8(GlyphOrder)) glyphs[character] = next++;
    glyphs[LeftSingleQuote] = glyphs['`'];
    return glyphs;
}

}  // namespace

int GlyphIndex(char character) {
    static const auto glyphs = MapCharacters();
    return glyphs[static_cast<unsigned char>(character)];
}

int InkWidth(char character, const GlyphWidths& widths) {
    const int glyph = GlyphIndex(character);
    return glyph == NoGlyph ? 0 : widths[glyph];
}

}  // namespace vanteris
