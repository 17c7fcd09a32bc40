/*
 * Converts text between the game's one-byte characters and UTF-8. Both directions go through code
 * points and share one table for the 32 codes that differ. Decoding takes one character at a time
 * from the front of a view; the strict and the lenient conversions use the same step and differ
 * only in what they do when it fails.
 */
#include "platform/charset.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vanteris::platform {
namespace {

// Only these 32 codes differ from Unicode. The five unassigned ones keep their own value.
constexpr char32_t FirstSpecial = 0x80;
// Indexed by code minus 0x80: the first entry makes 0x80 the euro sign, U+20AC. As unassigned
// codes map to themselves, every byte survives the way to a code point and back.
constexpr std::array<char32_t, 32> Specials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsSpecial(char32_t code) { return code >= FirstSpecial && code < FirstSpecial + Specials.size(); }

// Consumes one character, or one byte when the text is malformed there.
std::optional<char> TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes. None means ASCII, and a
    // single one is a continuation byte without its lead.
    const int length = std::countl_one(lead);
    if (length == 0) return static_cast<char>(lead);
    if (length == 1 || length > 4) return std::nullopt;

    // For the euro sign, E2 82 AC, the mask 0x0F leaves 2; the next bytes add 6 bits each, giving
    // 0x82, then 0x20AC.
    char32_t codePoint = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the view, so a sequence cut short does not swallow the
        // character after it.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return std::nullopt;
        codePoint = codePoint << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Catches ASCII spelled with more bytes than it needs: C1 81 would decode to 0x41, an 'A'.
    const bool overlongAscii = codePoint < 0x80;
    return overlongAscii ? std::nullopt : FromCodePoint(codePoint);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

char32_t ToCodePoint(char gameCharacter) {
    const char32_t code = static_cast<unsigned char>(gameCharacter);
    return IsSpecial(code) ? Specials[code - FirstSpecial] : code;
}

std::optional<char> FromCodePoint(char32_t codePoint) {
    // Code points from 0x80 to 0x9F must go through the table: U+0081 is found there, but U+0080
    // is not and has no game character.
    if (codePoint <= 0xFF && !IsSpecial(codePoint)) return static_cast<char>(codePoint);
    const auto* special = std::ranges::find(Specials, codePoint);
    if (special == Specials.end()) return std::nullopt;
    return static_cast<char>(FirstSpecial + (special - Specials.begin()));
}

std::string ToUtf8(std::string_view gameText) {
    std::string utf8;
    for (char character : gameText) {
        const char32_t codePoint = ToCodePoint(character);
        if (codePoint < 0x80) {
            utf8 += character;
            continue;
        }
        if (codePoint < 0x800) {
            utf8 += static_cast<char>(0xC0 | codePoint >> 6);
        } else {
            // Three bytes are enough, as the largest code point in the table is U+2122.
            utf8 += static_cast<char>(0xE0 | codePoint >> 12);
            utf8 += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return utf8;
}

std::optional<std::string> TryFromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const std::optional<char> character = TakeCharacter(utf8);
        if (!character) return std::nullopt;
        text += *character;
    }
    return text;
}

std::string FromUtf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) text += TakeCharacter(utf8).value_or('?');
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

}  // namespace vanteris::platform
