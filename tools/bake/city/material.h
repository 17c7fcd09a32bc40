#pragma once

#include <string_view>

#include "bake/shading.h"

namespace vanteris::bake::city {

enum class Pattern {
    Plain,
    Plaster,
    Stone,
    Brick,
    Planks,
    Logs,
    Timber,
    Thatch,
    Tiles,
    Stripes,
    Bands,
    Plates,
    Spots,
    Leaves,
    Rock,
    Crystal,
    Veins,
    Glow
};
enum class Windows { None, Square, Arched, Round, Slit };

constexpr double Storey = 24;

struct Material {
    Material(Pattern itsPattern, Rgba itsColour, Rgba itsSecond)
        : pattern(itsPattern), colour(itsColour), second(itsSecond) {}
    Material(Pattern itsPattern, std::string_view itsColour, std::string_view itsSecond = "#000");
    // "pattern #colour #second". The second colour is that of the joints, the stripes, the spots...
    explicit Material(const Value& words);

    // Darker below 1, lighter above.
    Material Toned(double factor) const;

    Pattern pattern = Pattern::Plain;
    Rgba colour, second;
    Windows windows = Windows::None;
    Rgba frame, pane;
};

inline const Material Gold = {Pattern::Crystal, "#e0a52c", "#ffe590"};
inline const Material Wood = {Pattern::Planks, "#7a5230", "#3d2716"};

struct SurfacePoint {
    Vector place;
    double across = 0;  // from the middle of the face
    double up = 0;      // from its foot, along the slope
    double width = 0;   // of the face
};

struct Texel {
    Rgba colour;
    double glow = 0;  // the share of it that needs no light
    double gloss = 0;
};

Texel TexelOf(const Material& material, const SurfacePoint& point);
Rgba Toned(Rgba colour, double factor);
// From 0 to 1, fixed for given numbers.
double Chance(int a, int b = 0, int c = 0);
// The place of a word among others, for the names in a manifest.
int IndexOf(const Value& word, std::string_view words);

}  // namespace vanteris::bake::city
