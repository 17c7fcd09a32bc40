/*
 * Draws and measures text in the game's sprite fonts. A font number selects a `Face`, which joins
 * a sprite, its metrics, its halos and the way its ink meets the picture; drawing and measuring
 * both read that entry, so boxes match what is painted. `LoadFonts` must run before any sprite
 * text is drawn, while measuring in those fonts needs only the width tables. The system font
 * bypasses the glyph code and goes to the GDI functions.
 */
#include "ui/fonts.h"

#include <array>

#include "engine/blitters.h"
#include "engine/system_font.h"
#include "ui/glyphs.h"

namespace vanteris {
namespace {

SpritePtr FontTypod1, FontTypod2, FontTypod3, FontCredo, FontTypo2, FontTypo1b, FontTypo1, FontHalo;

// The entries refer to the pointers rather than copying them, so a constant table can serve both
// loading and freeing.
constexpr struct {
    SpritePtr& sprite;
    std::string_view file;
} FontFiles[] = {
    {FontTypod1, "TYPO\\typod1.spr"}, {FontTypod2, "TYPO\\typod2.spr"}, {FontTypod3, "TYPO\\typod3.spr"},
    {FontCredo, "TYPO\\tcredo.spr"},  {FontTypo2, "TYPO\\typo2.spr"},   {FontTypo1b, "TYPO\\typo1b.spr"},
    {FontTypo1, "TYPO\\typo1.spr"},   {FontHalo, "TYPO\\halo.spr"},
};

struct Metrics {
    const GlyphWidths& widths;
    int glyphCount;
    int spacing;
    // A character without a glyph is not measured as it is drawn, and the layouts rest on that.
    int blankMeasure;
    // Used when drawing, where `blankMeasure` is used when measuring: in the medium font such a
    // character moves the pen by 1 but counts as 2.
    int blankAdvance;
    int top;  // of a line's box, from the pen
    int height;
};

constexpr Metrics SmallMetrics = {GlyphWidthSmall, GlyphCount, 1, 1, 1, -4, 20};
constexpr Metrics MediumMetrics = {GlyphWidthMedium, GlyphCount, 2, 2, 1, -6, 30};
constexpr Metrics LargeMetrics = {GlyphWidthLarge, GlyphCount, 2, 2, 2, -8, 40};
constexpr Metrics CredoMetrics = {GlyphWidthCredo, CredoGlyphCount, 1, 2, 1, -4, 20};
constexpr int SystemFontTop = -6;

// A halo is three frames in a row: the left cap, the tile and the right cap.
struct Halo {
    // Its three frames follow one another from here: 4, 5 and 6 for the small narrow halo.
    int firstFrame;
    int drawnAbove;  // the pen
    // How it enlarges a line's box.
    int leftMargin;
    int extraWidth;
    int extraTop;
    int height;
};

using Halos = std::array<Halo, 2>;  // narrow, wide
constexpr Halos SmallHalos = {{{4, 11, 17, 50, 13, 40}, {10, 11, 17, 50, 13, 40}}};
constexpr Halos LargeHalos = {{{1, 22, 31, 79, 13, 64}, {7, 22, 31, 79, 10, 64}}};
constexpr int HaloTileWidth = 16;

// `Brightens` turns the colour into levels per channel, `Darkens` takes it as one level for all
// three, and `OwnPixels` ignores it.
enum class Ink { Brightens, Darkens, OwnPixels };

struct Face {
    // A reference, because the table exists before the sprites are loaded and must see them
    // afterwards.
    const SpritePtr& sprite;
    const Metrics& metrics;
    const Halos* halos = nullptr;
    Ink ink = Ink::Brightens;
    // Lets two faces share a sprite: one credo face starts at frame 0, the other `CredoGlyphCount`
    // frames later.
    int firstFrame = 0;
};

// By font number. The system font only takes its halos from here.
constexpr Face Faces[] = {
    {FontTypod1, SmallMetrics, &SmallHalos},
    {FontTypod2, MediumMetrics, &LargeHalos},
    {FontTypod3, LargeMetrics, &LargeHalos},
    {FontCredo, CredoMetrics, nullptr, Ink::OwnPixels, CredoGlyphCount},
    {FontCredo, CredoMetrics, nullptr, Ink::OwnPixels},
    {FontTypo1b, SmallMetrics},
    {FontTypo2, MediumMetrics, nullptr, Ink::Darkens},
    {FontTypo1, SmallMetrics, &SmallHalos},
    {FontTypod1, SmallMetrics, &SmallHalos},
};

// Keeps the index into `Faces` in range: an unknown font number is treated as the small font.
Font Known(Font font) { return font >= Font::Small && font <= Font::System ? font : Font::Small; }

const Face& FaceOf(Font font) { return Faces[static_cast<int>(Known(font))]; }

const Halo* HaloOf(const TextLook& look) {
    const Halos* halos = FaceOf(look.font).halos;
    const int kind = look.style & HaloBits;
    if (!halos || kind < NarrowHalo || kind > WideHalo + 1) return nullptr;  // 3 is wide too
    return &(*halos)[kind == NarrowHalo ? 0 : 1];
}

// A space is as wide as an underscore.
int MeasuredGlyph(char character) { return GlyphIndex(character == ' ' ? '_' : character); }

int Advance(char character, const Metrics& metrics, int blank) {
    const int glyph = MeasuredGlyph(character);
    return glyph == NoGlyph ? blank : metrics.widths[glyph] + metrics.spacing;
}

// `x` is the right edge, the middle or the left edge of the text, depending on the alignment;
// `ScreenCentre` ignores it. Centred on 320, a text 100 wide starts at 270.
int AlignedX(int x, int width, Align align) {
    switch (align) {
        case Align::Right: return x - width;
        case Align::Centre: return x - width / 2;
        case Align::ScreenCentre: return (ScreenWidth - width) / 2;
        default: return x;
    }
}

Levels LevelsOf(int colour) {
    const int level = colour & MaxLevel;
    // A plain level is grey. Above `MaxLevel`, the tint bits choose the channels, with green at
    // about three quarters and blue at none: level 8 with both tints gives 8, 6, 0.
    if (colour <= MaxLevel) return {level, level, level};
    return {colour & RedTint ? level : 0, colour & GreenTint ? level - level / 4 : 0, 0};
}

void DrawGlyph(const Face& face, int glyph, int x, int y, int colour) {
    const int frame = face.firstFrame + glyph;
    // Tested before `OwnColour`, so a darkening face takes even that value as a level.
    if (face.ink == Ink::Darkens) {
        const int level = ClampLevel(colour);
        DrawSpriteDarkened(face.sprite, BackBuffer, x, y, frame, {level, level, level});
    } else if (face.ink == Ink::OwnPixels || colour == OwnColour) {
        DrawSpriteFrame(face.sprite, BackBuffer, x, y, frame);
    } else {
        DrawSpriteBrightened(face.sprite, BackBuffer, x, y, frame, LevelsOf(colour));
    }
}

void DrawGlyphs(std::string_view text, int x, int y, const Face& face, int colour) {
    // In the small fonts byte 255 ends the text, although it is measured as a letter.
    if (&face.metrics == &SmallMetrics) text = text.substr(0, text.find('\xFF'));
    for (const char character : text) {
        const int glyph = GlyphIndex(character);
        // Glyphs past the sprite's count are not drawn, but the pen still moves on by their width.
        if (glyph < face.metrics.glyphCount) DrawGlyph(face, glyph, x, y, colour);
        x += Advance(character, face.metrics, face.metrics.blankAdvance);
    }
}

void DrawPass(std::string_view text, int x, int y, Font font, int colour) {
    if (font == Font::System) return DrawDibText(text, x, y);
    DrawGlyphs(text, x, y, FaceOf(font), colour);
}

void DrawHalo(const Halo& halo, int x, int y, int width) {
    y -= halo.drawnAbove;
    DrawSpriteFrame(FontHalo, BackBuffer, x, y, halo.firstFrame);
    int tiled = 0;
    // At least one tile is drawn, and the last may reach past the text: a width of 40 puts tiles
    // at 0, 16 and 32, and the right cap at 48.
    do {
        DrawSpriteFrame(FontHalo, BackBuffer, x + tiled, y, halo.firstFrame + 1);
        tiled += HaloTileWidth;
    } while (tiled < width);
    DrawSpriteFrame(FontHalo, BackBuffer, x + tiled, y, halo.firstFrame + 2);
}

}  // namespace

void LoadFonts() {
    for (const auto& [sprite, file] : FontFiles) sprite = LoadSprite(file);
}

void FreeFonts() {
    // Clearing through a constant entry works because the member is a reference; it resets the
    // font pointer itself.
    for (const auto& entry : FontFiles) entry.sprite = nullptr;
}

void DrawFontText(std::string_view text, int x, int y, const TextLook& look) {
    if (text.empty()) return;
    const int width = TextWidth(text, look.font);
    x = AlignedX(x, width, look.align);
    if (const Halo* halo = HaloOf(look)) DrawHalo(*halo, x, y, width);

    int colour = look.colour;
    if (look.style & WithShadow) {
        DrawPass(text, x + 1, y + 1, look.font, colour);
        // The shadow has taken the requested colour, so the text on top needs another: its own
        // pixels, or a white glow when the shadow already used those.
        colour = colour == OwnColour ? WhiteGlow : OwnColour;
    }
    DrawPass(text, x, y, look.font, colour);
}

void DrawGlyphsTypo2b(std::string_view text, int x, int y, int colour) {
    // This face keeps the default ink, so the sprite that `Faces` darkens with is brightened here.
    // No alignment, halo or shadow applies.
    DrawGlyphs(text, x, y, Face{FontTypo2, MediumMetrics}, colour);
}

// Must align the text just as `DrawFontText` does, or the box would miss the picture. Small text
// at y 100 gives a box from 96, 20 high; with a halo it runs from 83 and is 40 high.
Rect TextRect(std::string_view text, int x, int y, const TextLook& look) {
    if (text.empty()) return {};
    const int width = TextWidth(text, look.font);
    x = AlignedX(x, width, look.align);
    if (look.font == Font::System) return {x - 1, y + SystemFontTop, width + 2, GdiTextHeight(text)};

    const Metrics& metrics = FaceOf(look.font).metrics;
    const int top = y + metrics.top;
    if (const Halo* halo = HaloOf(look))
        return {x - halo->leftMargin, top - halo->extraTop, width + halo->extraWidth + 2, halo->height};
    return {x - 1, top, width + 2, metrics.height};
}

int TextWidth(std::string_view text, Font font) {
    font = Known(font);
    if (font == Font::System) return GdiTextWidth(text);
    // Only these two fonts stop measuring at a line break; in the others it counts like any other
    // character.
    if (font == Font::Small || font == Font::SmallAlt) text = text.substr(0, text.find('\n'));
    const Metrics& metrics = FaceOf(font).metrics;
    int width = 0;
    for (const char character : text) width += Advance(character, metrics, metrics.blankMeasure);
    return width;
}

std::string FittedText(std::string_view text, int width, Font font) {
    constexpr std::string_view More = "...";
    if (TextWidth(text, font) <= width) return std::string(text);
    std::string fitted(text);
    // The full text is already known to be too wide, so one character goes before the first test.
    // The dots count towards the width, and they are returned alone when nothing else fits.
    do {
        fitted.pop_back();
    } while (!fitted.empty() && TextWidth(fitted + std::string(More), font) > width);
    while (!fitted.empty() && fitted.back() == ' ') fitted.pop_back();
    return fitted + std::string(More);
}

// Measures up to the first space or line break. It adds one pixel per character whatever the
// font's spacing, so the sum can differ from `TextWidth`.
int WordWidth(std::string_view text, Font font) {
    const GlyphWidths& widths = FaceOf(font).metrics.widths;
    int width = 0;
    for (const char character : text.substr(0, text.find_first_of(" \n")))
        width += InkWidth(character, widths) + 1;
    return width;
}

int CharWidth(char character, Font font) {
    constexpr int MissingGlyphWidth = 10;
    if (font < Font::Small || font > Font::MediumDark) return 1;
    const Metrics& metrics = FaceOf(font).metrics;
    const int glyph = MeasuredGlyph(character);
    // A character whose glyph lies past this font's count gets a fixed 10, while one with no glyph
    // at all falls through and gets just the font's spacing.
    if (glyph != NoGlyph && glyph >= metrics.glyphCount) return MissingGlyphWidth;
    return Advance(character, metrics, metrics.spacing);
}

}  // namespace vanteris
