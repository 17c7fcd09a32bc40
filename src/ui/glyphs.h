#pragma once

// What the code and the font files must agree on: the order of the glyphs, and how wide each may be.

#include <array>
#include <cstdint>
#include <string_view>

namespace vanteris {

constexpr int GlyphCount = 137;
// The credo file holds two sets, each without the last two glyphs.
constexpr int CredoGlyphCount = 135;
constexpr int NoGlyph = 255;

// In UTF-8.
constexpr std::string_view GlyphOrder =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
    "éèêëáàâäåúùûüóòôöíìîïÿÉÄÅÆÜÖçÇñÑß"
    "&\"`'/\\()<>+=%.,;:?¿!\u00A0-_"
    "æÈÊËÀÁÂÙÚÛÒÓÔÌÍÎÏÃÕ";

// The frame of a Windows-1252 character, or `NoGlyph`. The space has none.
int GlyphIndex(char character);

// In pixels, without the spacing between letters.
using GlyphWidths = std::array<std::uint8_t, GlyphCount>;

// 0 for a character without a glyph.
int InkWidth(char character, const GlyphWidths& widths);

inline constexpr GlyphWidths GlyphWidthSmall = {
    14, 14, 11, 14, 13, 11, 14, 12, 3,  6,  13, 11, 21, 13, 14, 12, 15, 14, 13, 13, 14, 13, 21,
    15, 11, 13, 10, 9,  8,  10, 8,  6,  10, 10, 5,  5,  9,  4,  14, 10, 11, 10, 10, 7,  10, 7,
    10, 9,  14, 8,  10, 9,  10, 6,  10, 11, 10, 11, 10, 10, 10, 10, 8,  8,  9,  8,  10, 10, 10,
    10, 10, 9,  10, 10, 10, 11, 11, 11, 11, 5,  5,  5,  5,  10, 12, 14, 14, 25, 14, 14, 8,  11,
    9,  13, 7,  11, 5,  3,  3,  7,  8,  5,  4,  8,  8,  5,  8,  8,  2,  3,  5,  5,  9,  10, 3,
    3,  7,  10, 17, 13, 13, 12, 14, 14, 14, 14, 14, 14, 14, 14, 14, 3,  4,  4,  4,  14, 14};

inline constexpr GlyphWidths GlyphWidthMedium = {
    20, 20, 16, 21, 18, 16, 20, 18, 4,  10, 19, 16, 30, 19, 22, 17, 21, 21, 19, 19, 20, 20, 30,
    22, 16, 19, 15, 13, 11, 15, 12, 8,  15, 14, 7,  6,  13, 5,  21, 13, 15, 15, 15, 10, 14, 9,
    14, 13, 21, 12, 14, 13, 15, 8,  15, 15, 15, 15, 14, 15, 15, 15, 12, 12, 12, 12, 15, 15, 15,
    15, 15, 14, 14, 14, 14, 14, 14, 15, 14, 6,  6,  6,  6,  15, 18, 20, 20, 36, 21, 21, 12, 17,
    13, 19, 10, 15, 6,  4,  4,  9,  11, 6,  7,  10, 11, 6,  12, 11, 3,  4,  7,  7,  14, 14, 4,
    4,  9,  14, 25, 18, 18, 18, 20, 20, 20, 20, 20, 20, 21, 22, 21, 4,  5,  5,  5,  20, 20};

inline constexpr GlyphWidths GlyphWidthLarge = {
    28, 28, 23, 29, 25, 22, 29, 26, 7,  13, 26, 23, 43, 27, 30, 24, 31, 30, 27, 26, 29, 28, 43,
    31, 23, 27, 21, 19, 16, 20, 18, 11, 21, 19, 9,  8,  19, 7,  30, 19, 20, 22, 20, 15, 20, 12,
    21, 19, 30, 17, 20, 19, 22, 11, 21, 21, 21, 21, 20, 21, 21, 20, 18, 18, 18, 18, 20, 21, 21,
    21, 20, 20, 20, 20, 20, 20, 20, 20, 21, 9,  9,  9,  9,  20, 25, 28, 28, 50, 29, 30, 16, 23,
    20, 28, 14, 21, 9,  5,  5,  13, 15, 9,  8,  15, 14, 8,  17, 17, 3,  6,  10, 10, 19, 19, 6,
    5,  13, 19, 35, 25, 25, 25, 28, 28, 28, 29, 29, 29, 30, 30, 30, 6,  7,  7,  7,  28, 30};

inline constexpr GlyphWidths GlyphWidthCredo = {
    10, 10, 10, 10, 10, 9, 9,  12, 6,  9,  11, 8,  13, 12, 10, 9,  10, 9,  8,  10, 12, 11, 15,
    11, 11, 10, 6,  8,  6, 7,  7,  6,  8,  8,  4,  5,  7,  3,  11, 8,  8,  8,  8,  6,  6,  5,
    8,  9,  12, 9,  9,  8, 8,  5,  8,  8,  9,  8,  7,  8,  8,  8,  7,  7,  7,  7,  7,  7,  6,
    7,  7,  8,  8,  8,  8, 7,  8,  7,  8,  5,  5,  5,  6,  9,  10, 10, 10, 14, 11, 10, 7,  9,
    8,  12, 7,  11, 7,  4, 3,  5,  5,  5,  5,  12, 11, 10, 10, 8,  4,  3,  4,  3,  6,  6,  3,
    4,  8,  10, 11, 9,  9, 10, 11, 11, 11, 11, 11, 11, 10, 10, 10, 6,  6,  6,  6,  0,  14};

}  // namespace vanteris
