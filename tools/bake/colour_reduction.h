#pragma once

// From the 32 bits of a drawing to the screen's 15, and on to a palette.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "bake/image.h"
#include "bake/recipe.h"

namespace vanteris::bake {

// Both patterns depend only on the place, so they stand still in an animation.
enum class Dither { Noise, Ordered, None };
// The recipe's `dither`.
Dither DitherOf(const Recipe& recipe);

constexpr int OpaqueLevel = 31;

// An RGB555 colour, already multiplied by its opacity: no component exceeds the level.
struct Shade {
    std::uint16_t colour = 0;
    std::uint8_t level = 0;

    bool operator==(const Shade&) const = default;
};

std::vector<Shade> ToShades(const Image& image, Dither dither);
// The eight-bit colour that the screen shows for an RGB555 one.
Rgba FromRgb555(std::uint16_t colour);

using Palette = std::vector<std::uint16_t>;
constexpr int PaletteSize = 256;

// Up to 256 colours, black first, that stand best for `shades`: exactly theirs if they are few enough.
Palette ChoosePalette(std::span<const Shade> shades);

class PaletteMatcher {
public:
    explicit PaletteMatcher(Palette palette) : palette_(std::move(palette)) {}

    // The nearest entry with no component above the shade's level, since blending would overflow.
    std::uint8_t Index(Shade shade);

private:
    Palette palette_;
    std::unordered_map<int, std::uint8_t> known_;
};

}  // namespace vanteris::bake
