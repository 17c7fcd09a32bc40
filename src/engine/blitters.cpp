/*
 * Draws run-length coded sprite frames into a screen buffer, with the effect on each pixel
 * supplied by an ink. `Blit` finds the frame, clips its rectangle and hands each visible line to
 * `BlitRow`, which cuts the runs to the visible columns and calls the ink. An ink tells which
 * sprites it serves and how it treats opaque runs and blended pixels, so a new effect needs only a
 * new ink and a drawer.
 */
#include "engine/blitters.h"

#include <algorithm>
#include <span>

#include "engine/clip.h"

namespace vanteris {
namespace {

// An ink says what a frame does to the picture: `Opaque` for a whole run, `Blended` for one pixel.

struct OwnColours {
    static bool Serves(const Sprite& sprite) { return sprite.HasColours(); }
    void Opaque(std::span<Pixel> run, const Pixel* colours) const {
        std::copy_n(colours, run.size(), run.data());
    }
    // Colours are stored premultiplied, so the sum needs no clamping.
    Pixel Blended(Pixel below, Pixel colour, int level) const { return colour + Darken(below, level); }
};

struct White {
    static bool Serves(const Sprite& sprite) { return sprite.IsGlyph(); }
    void Opaque(std::span<Pixel> run, const Pixel*) const { std::ranges::fill(run, 0xFFFF); }
    // Adds the level to each component up to 31, so level 31 gives white over any colour.
    Pixel Blended(Pixel below, Pixel, int level) const { return Brighten(below, level); }
};

// The parameter's type selects the `Levels` overload of `Brighten` or `Darken`.
template <Pixel (*Shade)(Pixel, Levels)>
class Shading {
public:
    // Clamped here because the shading functions do not check their levels: one above 32 would
    // make the weight in `Darken` negative.
    explicit Shading(Levels by) : by_{ClampLevel(by.red), ClampLevel(by.green), ClampLevel(by.blue)} {}

    static bool Serves(const Sprite& sprite) { return sprite.IsGlyph(); }
    void Opaque(std::span<Pixel> run, const Pixel*) const {
        for (Pixel& pixel : run) pixel = Shade(pixel, by_);
    }
    Pixel Blended(Pixel below, Pixel, int level) const {
        // Scales the effect by the pixel's level: 20 at level 15 gives 9, at level 31 the full 20.
        return Shade(below,
                     {by_.red * level / MaxLevel, by_.green * level / MaxLevel, by_.blue * level / MaxLevel});
    }

private:
    Levels by_;
};

// `visible` receives the row's columns from `firstColumn` on.
template <class Ink>
void BlitRow(const SpriteFrame& frame, int row, int firstColumn, std::span<Pixel> visible, const Ink& ink) {
    const int endColumn = firstColumn + static_cast<int>(visible.size());
    // A row's runs end where the next row's begin, so `rowStarts` needs one entry beyond the last
    // row.
    for (std::uint32_t index = frame.rowStarts[row]; index < frame.rowStarts[row + 1]; ++index) {
        const SpriteRun& run = frame.runs[index];
        // A run at column 10 of length 8, seen through columns 12 to 15, is cut to 12 up to 16,
        // and its colours start at the third.
        const int begin = std::max<int>(run.x, firstColumn);
        const int end = std::min(run.x + run.length, endColumn);
        if (begin >= end) continue;
        const std::span<Pixel> target = visible.subspan(begin - firstColumn, end - begin);
        const Pixel* colours = &frame.pixels[run.firstPixel + begin - run.x];
        if (run.blended) {
            const std::uint8_t* levels = &frame.levels[run.firstLevel + begin - run.x];
            for (Pixel& pixel : target) pixel = ink.Blended(pixel, *colours++, *levels++);
        } else {
            ink.Opaque(target, colours);
        }
    }
}

template <class Ink>
void Blit(const SpritePtr& sprite, ScreenBuffer& destination, int x, int y, int number, const Ink& ink) {
    const SpriteFrame* frame = FindSpriteFrame(sprite, number);
    // The frame is tested first, so the sprite is dereferenced only once a frame has been found in
    // it.
    if (!frame || !Ink::Serves(*sprite)) return;
    const Rect place = PlaceFrame(*frame, x, y);
    const Rect visible = Clipped(place);
    for (int line = visible.y; line < visible.y + visible.h; ++line) {
        // Screen coordinates become frame coordinates by subtracting the unclipped corner; the
        // clipped one would shift the picture at the left and top edges.
        BlitRow(*frame, line - place.y, visible.x - place.x, RowOf(destination, visible, line), ink);
    }
}

}  // namespace

void DrawSpriteFrame(const SpritePtr& sprite, ScreenBuffer& destination, int x, int y, int frame) {
    Blit(sprite, destination, x, y, frame, OwnColours{});
}

void DrawSpriteOnDib(const SpritePtr& sprite, int frame, int x, int y) {
    if (ScreenBuffer* dib = VisibleDib()) DrawSpriteFrame(sprite, *dib, x, y, frame);
}

void DrawSpriteWhite(const SpritePtr& sprite, ScreenBuffer& destination, int x, int y, int frame) {
    Blit(sprite, destination, x, y, frame, White{});
}

void DrawSpriteBrightened(const SpritePtr& sprite, ScreenBuffer& destination, int x, int y, int frame,
                          Levels by) {
    Blit(sprite, destination, x, y, frame, Shading<Brighten>(by));
}

void DrawSpriteDarkened(const SpritePtr& sprite, ScreenBuffer& destination, int x, int y, int frame,
                        Levels by) {
    Blit(sprite, destination, x, y, frame, Shading<Darken>(by));
}

}  // namespace vanteris
