#pragma once

// Colour arithmetic on screen pixels. A level runs from 0 to `MaxLevel`; callers clamp what comes from
// outside.

#include <algorithm>
#include <cstdint>

#include "engine/display.h"

namespace vanteris {

constexpr int MaxLevel = 31;

// A colour of 8-bit components.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// The 5-bit components of a pixel, or one level for each of them.
struct Levels {
    int red = 0;
    int green = 0;
    int blue = 0;
};

constexpr int ClampLevel(int level) { return std::clamp(level, 0, MaxLevel); }

constexpr Levels Unpack(Pixel pixel) { return {(pixel >> 10) & 31, (pixel >> 5) & 31, pixel & 31}; }
constexpr Pixel Pack(Levels c) { return static_cast<Pixel>(c.red << 10 | c.green << 5 | c.blue); }

constexpr Pixel RgbToPixel(Rgb c) { return MakePixel(c.red, c.green, c.blue); }

// Each component becomes (a x weightA + b x weightB) / 32; the weights add up to 32 at most. Moving green to
// the upper half-word leaves five free bits above every component, so one product serves all three.
constexpr Pixel WeightedSum(Pixel a, int weightA, Pixel b, int weightB) {
    constexpr std::uint32_t Components = 0x03E07C1F;
    const auto spread = [](std::uint32_t pixel) { return (pixel | pixel << 16) & Components; };
    const std::uint32_t sum = ((spread(a) * weightA + spread(b) * weightB) >> 5) & Components;
    return static_cast<Pixel>(sum | sum >> 16);
}

// Level 0 keeps the colour, level 31 gives black.
constexpr Pixel Darken(Pixel pixel, int level) { return WeightedSum(pixel, 32 - level, 0, 0); }
// Level 31 keeps the colour, level 0 gives black.
constexpr Pixel Fade(Pixel pixel, int level) { return WeightedSum(pixel, level + 1, 0, 0); }
// The colour laid over the pixel with a weight of `level` out of 32.
constexpr Pixel Tint(Pixel pixel, Pixel colour, int level) {
    return WeightedSum(colour, level, pixel, 32 - level);
}

constexpr Pixel Darken(Pixel pixel, Levels by) {
    const Levels c = Unpack(pixel);
    return Pack({c.red * (32 - by.red) / 32, c.green * (32 - by.green) / 32, c.blue * (32 - by.blue) / 32});
}

constexpr Pixel Brighten(Pixel pixel, Levels by) {
    const Levels c = Unpack(pixel);
    return Pack({std::min(c.red + by.red, MaxLevel), std::min(c.green + by.green, MaxLevel),
                 std::min(c.blue + by.blue, MaxLevel)});
}
constexpr Pixel Brighten(Pixel pixel, int level) { return Brighten(pixel, {level, level, level}); }

}  // namespace vanteris
