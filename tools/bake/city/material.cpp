/*
 * Finds the colour, glow and gloss of one point on a face. A lookup tries the window grid first
 * and falls back to the material's pattern. Windows, beams and stripes divide the face into the
 * same bays, so they line up with one another. Nothing is remembered between points: the tone of a
 * brick or the light in a window comes from hashing its place in the grid, so all its points
 * agree.
 */
#include "bake/city/material.h"

#include <optional>

#include "bake/noise.h"
#include "base/text.h"

namespace vanteris::bake::city {
namespace {

int Floor(double x) { return static_cast<int>(std::floor(x)); }
// Stays within 0 to 1 for negative input too: -.25 gives .75. `across` is negative left of a
// face's middle, and patterns must run through zero without mirroring.
double Fraction(double x) { return x - std::floor(x); }
double Grain(Vector at, double size, int seed = 0) {
    return Noise(at.x / size, at.y / size, at.z / size, seed);
}

// Staggered rows of pieces, each of its own tone and lighter toward its foot by `lip`.
Rgba Courses(const Material& material, double across, double up, double length, double height,
             double lip = 0) {
    const int row = Floor(up / height);
    const double along = across / length + .5 * row;
    const double within = Fraction(up / height);
    // The hash varies a piece from .88 to 1.12. A lip of .35 adds .175 at the foot and takes off
    // as much at the top; a negative lip, as logs have, lightens the top instead.
    const Rgba piece = Toned(material.colour, .88 + .24 * Chance(row, Floor(along)) + lip * (.5 - within));
    const bool joint = within * height > height - .8 || Fraction(along) * length < .6;
    return joint ? Mix(piece, material.second, .65) : piece;
}

int Bays(double width) { return std::max(1, static_cast<int>(std::lround(width / 18))); }

// From the middle of the nearest bay.
double InBay(const SurfacePoint& point) {
    const int bays = Bays(point.width);
    // A face 36 wide has two bays of 18. A point at 12 lies 1.67 bays from the left edge, so .17
    // of a bay, or 3, right of the second bay's middle.
    return (Fraction((point.across / point.width + .5) * bays) - .5) * point.width / bays;
}

bool OnBeam(const SurfacePoint& point) {
    // Distance to the nearer edge of the bay, where a post stands. Below the rail at 8, the brace
    // follows the line where this distance equals the height in the storey.
    const double fromPost = point.width / Bays(point.width) / 2 - std::abs(InBay(point));
    const double level = std::fmod(point.up, Storey);
    return fromPost < 1.2 || level < 1.8 || std::abs(level - 8) < .7 ||
           (level < 8 && std::abs(fromPost - level) < 1);
}

Texel Spotted(const Material& material, Vector at) {
    return {Mix(material.colour, material.second, Ease(Grain(at, 6), .22, .3)), 0, .25};
}

Texel Patterned(const Material& material, const SurfacePoint& point) {
    const auto& [at, across, up, width] = point;
    const auto either = [&](bool second) { return second ? material.second : material.colour; };
    const auto blend = [&](double amount) { return Mix(material.colour, material.second, amount); };
    switch (material.pattern) {
        case Pattern::Plain: return {material.colour};
        case Pattern::Plaster: return {blend(.25 + .5 * Grain(at, 9) + .25 * Grain(at, 2))};
        case Pattern::Stone: return {Courses(material, across, up, 11, 6)};
        case Pattern::Brick: return {Courses(material, across, up, 6, 3)};
        // Up and across change places, so the courses stand on end as boards 3.5 wide and 60 tall.
        case Pattern::Planks: return {Courses(material, up, across, 60, 3.5)};
        case Pattern::Logs: return {Courses(material, across, up, 70, 4, -.5)};
        case Pattern::Timber: return {either(OnBeam(point))};
        case Pattern::Thatch: return {blend(.55 * Fraction(up / 8) + .6 * Noise(across / 1.1, up / 7, 0, 1))};
        case Pattern::Tiles: return {Courses(material, across, up, 4.5, 4.5, .35), 0, .12};
        case Pattern::Stripes: return {either(Fraction((across / width + .5) * 2 * Bays(width)) < .5)};
        case Pattern::Bands: {
            // The shift swings between 0 and 2 over each 9 across, which bends the band near 8
            // into a zigzag; the line at 13 uses the plain height and stays straight.
            const double zigzag = std::fmod(up, 19) + 4 * std::abs(Fraction(across / 9) - .5);
            return {Toned(either(std::abs(zigzag - 8) < 1.8 || std::abs(std::fmod(up, 19) - 13) < .6),
                          1 + .1 * Grain(at, 4))};
        }
        case Pattern::Plates: return {Courses(material, across, up, 9, 12, -.2), 0, .7};
        case Pattern::Spots: return Spotted(material, at);
        case Pattern::Leaves: return {Toned(blend(.4 + 1.1 * Grain(at, 2.2)), 1 + .45 * Grain(at, 1.3, 1))};
        case Pattern::Rock:
            return {Toned(blend(.4 + .9 * Grain({at.x, at.y, 3 * at.z}, 13)), 1 + .25 * Grain(at, 2))};
        case Pattern::Crystal: return {blend(.4 + .7 * Grain({at.x + at.z, at.y, at.z / 3}, 9)), .3, .8};
        case Pattern::Veins: {
            const double vein = Ease(std::abs(Grain(at, 13)), .06, .015);
            return {Toned(blend(vein), 1 + .25 * Grain(at, 3)), vein, .45};
        }
        case Pattern::Glow: break;
    }
    return {blend(.5 + Grain(at, 4)), 1};
}

// Negative within the pane.
double FromPane(Windows windows, double x, double y) {
    switch (windows) {
        case Windows::Arched:
            return y > 1.5 ? std::hypot(x, y - 1.5) - 2.8 : std::max(std::abs(x) - 2.8, -y - 5);
        case Windows::Round: return std::hypot(x, y) - 3;
        case Windows::Slit: return std::max(std::abs(x) - 1.4, std::abs(y) - 5.5);
        default: return std::max(std::abs(x) - 2.8, std::abs(y) - 3.6);
    }
}

std::optional<Texel> WindowAt(const Material& material, const SurfacePoint& point) {
    // The widest window, the round one, takes 8.2 with its frame, so a face under 9 goes without.
    if (material.windows == Windows::None || point.width < 9) return std::nullopt;
    const double height = std::fmod(point.up, Storey) - 13;
    const double distance = FromPane(material.windows, InBay(point), height);
    if (distance > 1.1) return std::nullopt;
    if (distance > 0) return Texel{material.frame};
    const int bay = Floor((point.across / point.width + .5) * Bays(point.width));
    // Keyed by bay, storey and face width, so a pane is lit or dark as a whole, about seven in ten
    // being lit. Faces of equal width light the same windows.
    const bool lit = Chance(bay, Floor(point.up / Storey), Floor(point.width)) < .7;
    return Texel{Toned(material.pane, (lit ? .9 : .35) - height * .04), 1};
}

}  // namespace

Material::Material(Pattern itsPattern, std::string_view itsColour, std::string_view itsSecond)
    : Material(itsPattern, ParseColour(itsColour), ParseColour(itsSecond)) {}

Material::Material(const Value& words) {
    const std::vector<Value> word = words.List();
    if (word.size() != 3) throw BakeError("a material is a pattern and two colours");
    // The index is cast straight to the enum, so these words must keep the order of Pattern:
    // "stone" is at 2, as is Pattern::Stone. An unknown word throws in IndexOf.
    pattern =
        static_cast<Pattern>(IndexOf(word[0],
                                     "plain plaster stone brick planks logs timber thatch tiles stripes "
                                     "bands plates spots leaves rock crystal veins glow"));
    colour = ParseColour(word[1].Text());
    second = ParseColour(word[2].Text());
}

Material Material::Toned(double factor) const {
    Material toned = *this;
    toned.colour = city::Toned(colour, factor);
    return toned;
}

Texel TexelOf(const Material& material, const SurfacePoint& point) {
    const std::optional<Texel> window = WindowAt(material, point);
    return window ? *window : Patterned(material, point);
}

Rgba Toned(Rgba colour, double factor) {
    const auto level = [factor](int value) {
        // Clamped before the cast, since a byte can't hold the 300 that 200 * 1.5 gives; fractions
        // are cut off.
        return static_cast<std::uint8_t>(std::clamp(value * factor, 0.0, 255.0));
    };
    return {level(colour.r), level(colour.g), level(colour.b), colour.a};
}

double Chance(int a, int b, int c) { return UnitInterval(Scramble(Scramble(Scramble(7, a), b), c)); }

int IndexOf(const Value& word, std::string_view words) {
    const std::vector<std::string_view> known = Split(words, " ");
    const auto found = std::ranges::find(known, word.Text());
    if (found == known.end()) throw BakeError(Format("%s is not one of: %s", word.Text(), words));
    return static_cast<int>(found - known.begin());
}

}  // namespace vanteris::bake::city
