// One letter of a font. The game fixes every letter's width, so the typeface's shape is drawn large, then
// warped onto the pixel grid: the space between strokes gives, while the strokes keep one weight and sharp
// edges.
//
// Variables: `glyph`; `widths` (small, medium, large, credo); `face`, `bold`; the colours `top` and `foot`;
// `stretch`, the most that a letter is widened; and, in pixels, `baseline` below the pen, `xHeight`,
// `capHeight`, `accent` (the top of a capital's accent), `accentedCapHeight` (the height of a capital under
// an accent; `capHeight` if not given), `ascent`, `descent`, and the thick and thin strokes `stem` and
// `hair`.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "bake/colour.h"
#include "bake/drawing.h"
#include "bake/svg/surface.h"
#include "base/text.h"
#include "ui/glyphs.h"

namespace vanteris::bake {
namespace {

// The large drawing, and the typefaces' proportions in it.
constexpr int Em = 200;
constexpr int Side = 300;
constexpr int PenX = 40;
constexpr int PenY = 220;
constexpr double XHeight = .435 * Em;
constexpr double CapHeight = .655 * Em;
constexpr double Ascent = .70 * Em;
constexpr double Accent = .86 * Em;
constexpr double Descent = .235 * Em;
constexpr double ThinnestStem = .085 * Em;
constexpr double ThickestStem = .19 * Em;

enum class Axis { Across, Down };

struct Span {
    double from = 0;
    double to = 0;

    double Length() const { return to - from; }
    double Middle() const { return (from + to) / 2; }
};

// A place in the large drawing, and where it goes. A warp's knots rise in both.
struct Knot {
    double large = 0;
    double small = 0;
};
using Warp = std::vector<Knot>;

double Along(const Warp& warp, double value, double Knot::*from, double Knot::*to) {
    const auto next =
        std::find_if(warp.begin() + 1, warp.end() - 1, [&](const Knot& knot) { return knot.*from > value; });
    const Knot& a = next[-1];
    const Knot& b = *next;
    return std::lerp(a.*to, b.*to, (value - a.*from) / (b.*from - a.*from));
}
double Shrunk(const Warp& warp, double large) { return Along(warp, large, &Knot::large, &Knot::small); }
double Enlarged(const Warp& warp, double small) { return Along(warp, small, &Knot::small, &Knot::large); }

char CharacterOf(int glyph) {
    const char character = FromUtf8(GlyphOrder)[glyph];
    if (character == '\'') return '\x92';  // The curly quotes are the handsomer.
    return character == '`' ? '\x91' : character;
}

bool IsLowerCase(unsigned char code) { return (code >= 'a' && code <= 'z') || code >= 0xDF; }
bool IsAccentedCapital(unsigned char code) { return code >= 0xC0 && code < 0xDF; }

// The typefaces tuck the dots of these capitals beside the letter, where they would melt into it.
void TraceLetter(cairo_t* canvas, char character) {
    const std::size_t dotted = FromUtf8("ÄÖÜ").find(character);
    const std::string letter =
        ToUtf8(std::string(1, dotted == std::string::npos ? character : "AOU"[dotted]));
    cairo_move_to(canvas, PenX, PenY);
    cairo_text_path(canvas, letter.c_str());
    if (dotted == std::string::npos) return;

    constexpr double Radius = .062 * Em;
    cairo_text_extents_t ink;
    cairo_text_extents(canvas, letter.c_str(), &ink);
    for (const double offset : {-.11 * Em, .11 * Em}) {
        cairo_new_sub_path(canvas);
        cairo_arc(canvas, PenX + ink.x_bearing + ink.width / 2 + offset, PenY - Accent + Radius, Radius, 0,
                  2 * std::numbers::pi);
    }
}

Image DrawLarge(const Recipe& frame, char character) {
    const Surface surface = NewSurface(Side, Side);
    const Canvas canvas = NewCanvas(surface);
    const bool bold = frame.Choice("bold", {"no", "yes"});
    cairo_select_font_face(canvas.get(), frame.Get("face").Text().c_str(), CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), Em);
    TraceLetter(canvas.get(), character);
    cairo_fill(canvas.get());
    return ToImage(surface, 1);
}

// Every unbroken run of ink along the axis.
std::vector<Span> InkRuns(const Image& large, Axis axis) {
    std::vector<Span> runs;
    for (int line = 0; line < Side; ++line) {
        const auto inked = [&](int at) {
            return at < Side && (axis == Axis::Across ? large.At(at, line) : large.At(line, at)).a > 127;
        };
        for (int at = 0; at < Side; ++at) {
            const int from = at;
            while (inked(at)) ++at;
            if (at > from) runs.push_back({static_cast<double>(from), static_cast<double>(at)});
        }
    }
    return runs;
}

Span Extent(const std::vector<Span>& runs) {
    return {std::ranges::min(runs, {}, &Span::from).from, std::ranges::max(runs, {}, &Span::to).to};
}

// The strokes that the runs cut squarely: the places where many short runs line up. A diagonal is none.
std::vector<Span> Strokes(std::vector<Span> runs) {
    constexpr double Tolerance = .011 * Em;
    constexpr double ShortestStroke = .11 * Em;
    std::erase_if(runs, [](Span run) { return run.Length() > ThickestStem; });
    std::vector<Span> strokes;
    while (true) {
        std::vector<Span> best;
        for (int middle = 0; middle < Side; ++middle) {
            std::vector<Span> aligned;
            std::ranges::copy_if(runs, std::back_inserter(aligned),
                                 [&](Span run) { return std::abs(run.Middle() - middle) <= Tolerance; });
            if (aligned.size() > best.size()) best = std::move(aligned);
        }
        if (best.size() < ShortestStroke) return strokes;
        std::ranges::stable_sort(best, {}, &Span::Length);
        const Span stroke = strokes.emplace_back(best[best.size() / 2]);
        std::erase_if(runs, [&](Span run) { return run.to > stroke.from && run.from < stroke.to; });
    }
}

// Bends `even` so that the ink's ends and its strokes fall on pixels. A stroke with no room is left as it is.
Warp Hinted(const Warp& even, const std::vector<Span>& runs, const Recipe& frame) {
    constexpr double Overshoot = .025 * Em;
    const Span ink = Extent(runs);
    const double first = std::round(Shrunk(even, ink.from));
    const double last = std::max(first + 1, std::round(Shrunk(even, ink.to)));
    Warp warp = {{ink.from, first}, {ink.to, last}};
    for (const Span stroke : Strokes(runs)) {
        const double weight = frame.Get(stroke.Length() < ThinnestStem ? "hair" : "stem").Number();
        const bool opens = stroke.from - ink.from < Overshoot;
        const bool closes = ink.to - stroke.to < Overshoot;
        const double start = opens    ? first
                             : closes ? last - weight
                                      : std::round(Shrunk(even, stroke.Middle()) - weight / 2);
        Warp bent = warp;
        if (!opens) bent.push_back({stroke.from, start});
        if (!closes) bent.push_back({stroke.to, start + weight});
        std::ranges::stable_sort(bent, {}, &Knot::large);
        const auto folds = [](Knot a, Knot b) { return b.large <= a.large || b.small <= a.small; };
        if (std::ranges::adjacent_find(bent, folds) == bent.end()) warp = bent;
    }
    return warp;
}

// Centred in its width, and filling it if `stretch` allows.
Warp Sideways(Span ink, int width, const Recipe& frame) {
    const double scale = frame.Get("stretch").Number() * frame.Get("xHeight").Number() / XHeight;
    const double stem = std::ceil(frame.Get("stem").Number());
    const double wanted = ink.Length() < ThickestStem ? stem : std::round(ink.Length() * scale);
    const int used = std::min<int>(wanted, width);
    const double left = (width - used + 1) / 2;
    return {{ink.from, left}, {ink.to, left + used}};
}

// Brackets and slashes rise from below the line to the top of the capitals and no higher, so that lines as
// far apart as a font allows stay apart.
bool IsTallSign(char character) {
    return std::string_view("()/\\").find(character) != std::string_view::npos;
}

Warp Upright(char character, const Span& ink, bool accented, const Recipe& frame) {
    const double baseline = frame.Get("baseline").Number();
    const auto level = [&](double height, std::string_view name) {
        return Knot{PenY - height, baseline - std::copysign(frame.Get(name).Number(), height)};
    };
    const Knot foot{PenY, baseline};
    const Knot tail = level(-Descent, "descent");
    if (IsLowerCase(character)) return {level(Ascent, "ascent"), level(XHeight, "xHeight"), foot, tail};
    if (IsTallSign(character) && ink.from < PenY - CapHeight)
        return {Knot{ink.from, baseline - frame.Get("capHeight").Number()}, foot, tail};
    if (accented) {
        const double height = frame.Get("accentedCapHeight", frame.Get("capHeight")).Number();
        return {Knot{PenY - CapHeight, baseline - height}, foot, tail};
    }
    return {level(Accent, "accent"), level(CapHeight, "capHeight"), foot, tail};
}

// The rows of a glyph, and where its accent, if it has one, ends.
struct Heights {
    Warp warp;
    double accentFoot = -std::numeric_limits<double>::infinity();
};

// A capital's accent goes from `accent` down to one clear row above its letter, so that it reads as a mark of
// its own; the typefaces set it too close for these sizes, and the ring of Å even touches the letter. The
// accent is what lies above the cap line and its overshoot.
Heights Vertically(char character, const std::vector<Span>& columns, const Recipe& frame) {
    constexpr double AccentFoot = PenY - CapHeight - .012 * Em;
    std::vector<Span> body;
    std::vector<Span> marks;
    for (const Span run : columns) {
        if (IsAccentedCapital(character) && run.from < AccentFoot) {
            marks.push_back({run.from, std::min(run.to, AccentFoot)});
            if (run.to > AccentFoot) body.push_back({AccentFoot, run.to});
        } else {
            body.push_back(run);
        }
    }
    Warp warp = Hinted(Upright(character, Extent(body), !marks.empty(), frame), body, frame);
    if (marks.empty()) return {warp};

    const Span mark = Extent(marks);
    const double top = frame.Get("baseline").Number() - frame.Get("accent").Number();
    const double clear = warp.front().small - 1;
    if (clear <= top) throw BakeError("the accent of " + ToUtf8(std::string(1, character)) + " has no room");
    warp.insert(warp.begin(), {{mark.from, top}, {mark.to, clear}});
    return {warp, clear};
}

// The mean opacity, 0 to 1, of a rectangle of the large drawing.
double Coverage(const Image& large, Span across, Span down) {
    const auto share = [](Span span, int at) {
        return std::min(span.to, at + 1.0) - std::max<double>(span.from, at);
    };
    double sum = 0;
    for (int y = down.from; y < down.to; ++y) {
        for (int x = across.from; x < across.to; ++x)
            sum += large.At(x, y).a * share(across, x) * share(down, y);
    }
    return sum / (255 * across.Length() * down.Length());
}

Picture Warped(const Image& large, const Warp& across, const Heights& heights, const Recipe& frame) {
    const Warp& down = heights.warp;
    const int left = across.front().small;
    const int top = down.front().small;
    Picture picture{Image(across.back().small - left, down.back().small - top), -left, -top};
    const Rgba light = ParseColour(frame.Get("top").Text());
    const Rgba dark = ParseColour(frame.Get("foot").Text());
    const auto source = [](const Warp& warp, int at) {
        return Span{Enlarged(warp, at), Enlarged(warp, at + 1)};
    };
    for (int y = 0; y < picture.image.height; ++y) {
        const double depth = std::clamp((top + y) / frame.Get("baseline").Number(), 0.0, 1.0);
        Rgba colour = Mix(light, dark, depth * depth);
        for (int x = 0; x < picture.image.width; ++x) {
            // A little contrast clears the faint fringes and fills the strokes. An accent, a few pixels in
            // all, is sharper, or it reads as a smudge.
            const double coverage = Coverage(large, source(across, left + x), source(down, top + y));
            const double covered = top + y < heights.accentFoot ? 2.5 * coverage - .75 : 1.3 * coverage - .1;
            colour.a = 255 * std::clamp(covered, 0.0, 1.0);
            picture.image.At(x, y) = colour;
        }
    }
    return picture;
}

Picture PaintGlyph(const Recipe& frame) {
    constexpr std::array Tables = {&GlyphWidthSmall, &GlyphWidthMedium, &GlyphWidthLarge, &GlyphWidthCredo};
    const int glyph = frame.Get("glyph").Int();
    if (glyph < 0 || glyph >= GlyphCount) throw BakeError(Format("there is no glyph %d", glyph));
    const int width = (*Tables[frame.Choice("widths", {"small", "medium", "large", "credo"})])[glyph];
    const char character = CharacterOf(glyph);

    const Image large = DrawLarge(frame, character);
    const std::vector<Span> rows = InkRuns(large, Axis::Across);
    if (rows.empty()) return {Image(1, 1)};
    const std::vector<Span> columns = InkRuns(large, Axis::Down);
    return Warped(large, Hinted(Sideways(Extent(rows), width, frame), rows, frame),
                  Vertically(character, columns, frame), frame);
}

const Painter glyph("glyph", PaintGlyph);

}  // namespace
}  // namespace vanteris::bake
