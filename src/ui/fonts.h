#pragma once

// Measuring and drawing one line of text. Glyph widths are fixed here, and the fonts are drawn to fit them.

#include <string>
#include <string_view>

#include "engine/display.h"

namespace vanteris {

// A number outside the list behaves as `Small`.
enum class Font {
    Small = 0,
    Medium = 1,
    Large = 2,
    CredoSecond = 3,  // the credo fonts keep their own colours
    Credo = 4,
    Popup = 5,       // small, never with a halo
    MediumDark = 6,  // only darkens what lies under it, by its colour
    SmallAlt = 7,
    System = 8,  // drawn on the presented picture
};

enum class Align { Left = 0, Right = 1, Centre = 2, ScreenCentre = 3 };

// A style is a halo, in the low four bits, and the shadow bit. Other halo numbers draw none.
enum TextStyle : int { NoHalo = 0, NarrowHalo = 1, WideHalo = 2, HaloBits = 0x0F, WithShadow = 0x10 };

// Colour 0 is a glyph's own pixels. Any other brightens what lies under the glyph: 1 to 31 in white, or, with
// these bits added to the level, in red, green or both.
enum TextColour : int { OwnColour = 0, WhiteGlow = 31, RedTint = 0x20, GreenTint = 0x40, GoldTint = 0x60 };

struct TextLook {
    Font font = Font::Small;
    Align align = Align::Left;
    int style = NoHalo;
    int colour = OwnColour;
};

// A missing file is reported, and its font then measures as usual and draws nothing.
void LoadFonts();
void FreeFonts();

// Into `BackBuffer`, with the pen at (x, y). A newline breaks no line.
void DrawFontText(std::string_view text, int x, int y, const TextLook& look);
// The glyphs of `MediumDark`, coloured as those of `Medium` are.
void DrawGlyphsTypo2b(std::string_view text, int x, int y, int colour);
// What `DrawFontText` covers, halo included; not cut to the screen, and all zero for an empty text.
Rect TextRect(std::string_view text, int x, int y, const TextLook& look);

// The width by which a text is aligned. `Small` and `SmallAlt` measure up to the first newline only.
int TextWidth(std::string_view text, Font font);
inline int LineWidthSmall(std::string_view text) { return TextWidth(text, Font::Small); }
// The text, or as much of it as fits in `width` followed by "...", which tells the player that it goes on.
std::string FittedText(std::string_view text, int width, Font font);
// Up to the first space or newline, with one pixel between letters whatever the font.
int WordWidth(std::string_view text, Font font);
inline int WordWidthSmall(std::string_view text) { return WordWidth(text, Font::Small); }
// The measure by which texts are wrapped; 1 for every character of `SmallAlt` and `System`.
int CharWidth(char character, Font font);

}  // namespace vanteris
