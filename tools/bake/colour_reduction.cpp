#include "bake/colour_reduction.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace vanteris::bake {
namespace {

using Components = std::array<int, 3>;
constexpr Components Weights = {3, 4, 2};  // How much the eye minds an error in red, green and blue.

Components Unpack(std::uint16_t colour) { return {colour >> 10 & 31, colour >> 5 & 31, colour & 31}; }
std::uint16_t Pack(const Components& c) { return c[0] << 10 | c[1] << 5 | c[2]; }

// What is added to a level before it is rounded down: between 0 and 1, a half on average.
double Threshold(Dither dither, int x, int y) {
    constexpr int Order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    if (dither == Dither::None) return 0.5;
    if (dither == Dither::Ordered) return (Order[y % 4][x % 4] + 0.5) / 16;
    // Steps of irrational length spread the thresholds evenly with no grid to see. Their range is narrowed,
    // so that a colour all but on a level stays flat.
    const double phase = 0.7548776662 * x + 0.5698402910 * y;
    return 0.1 + 0.8 * std::abs(2 * (phase - std::floor(phase)) - 1);
}

struct Use {
    Components colour;
    double count;
};

// Colours that will share one entry.
struct Group {
    explicit Group(std::span<Use> members) : uses(members) {
        double count = 0;
        std::array<double, 3> sums{}, squares{}, errors{};
        for (const Use& use : uses) {
            count += use.count;
            for (int i = 0; i < 3; ++i) {
                sums[i] += use.count * use.colour[i];
                squares[i] += use.count * use.colour[i] * use.colour[i];
            }
        }
        for (int i = 0; i < 3; ++i) {
            mean[i] = sums[i] / count;
            errors[i] = Weights[i] * (squares[i] - sums[i] * mean[i]);
        }
        widest = std::ranges::max_element(errors) - errors.begin();
        error = uses.size() > 1 ? errors[0] + errors[1] + errors[2] : 0;
    }

    std::span<Use> uses;
    std::array<double, 3> mean{};
    int widest = 0;
    double error = 0;
};

std::vector<Use> CountUses(std::span<const Shade> shades) {
    std::vector<int> counts(1 << 15);
    for (const Shade& shade : shades) ++counts[shade.colour];
    std::vector<Use> uses;
    for (int colour = 1; colour < std::ssize(counts); ++colour) {
        // The root keeps a wide backdrop from taking the entries of a small, bright detail.
        if (counts[colour] > 0) uses.push_back({Unpack(colour), std::sqrt(counts[colour])});
    }
    return uses;
}

}  // namespace

Dither DitherOf(const Recipe& recipe) {
    return static_cast<Dither>(recipe.Choice("dither", {"noise", "ordered", "none"}));
}

std::vector<Shade> ToShades(const Image& image, Dither dither) {
    std::vector<Shade> shades;
    shades.reserve(image.pixels.size());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgba pixel = image.At(x, y);
            const double threshold = Threshold(dither, x, y);
            const auto reduce = [&](int value) -> int {
                return value * pixel.a * 31 / (255.0 * 255) + threshold;
            };
            shades.push_back({Pack({reduce(pixel.r), reduce(pixel.g), reduce(pixel.b)}),
                              static_cast<std::uint8_t>(reduce(255))});
        }
    }
    return shades;
}

Rgba FromRgb555(std::uint16_t colour) {
    const auto widen = [](int level) -> std::uint8_t { return level << 3 | level >> 2; };
    const auto [r, g, b] = Unpack(colour);
    return {widen(r), widen(g), widen(b), 255};
}

// Splits the group with the greatest error at its mean, until the palette is full.
Palette ChoosePalette(std::span<const Shade> shades) {
    std::vector<Use> uses = CountUses(shades);
    std::vector<Group> groups;
    if (!uses.empty()) groups.emplace_back(uses);
    while (groups.size() < std::min<std::size_t>(uses.size(), PaletteSize - 1)) {
        Group& worst = *std::ranges::max_element(groups, {}, &Group::error);
        const auto isLow = [&](const Use& use) {
            return use.colour[worst.widest] < worst.mean[worst.widest];
        };
        const std::span<Use> high(std::stable_partition(worst.uses.begin(), worst.uses.end(), isLow),
                                  worst.uses.end());
        worst = Group(worst.uses.first(worst.uses.size() - high.size()));
        groups.emplace_back(high);
    }
    Palette palette = {0};
    for (const Group& group : groups) {
        const auto rounded = [&](int i) -> int { return std::lround(group.mean[i]); };
        palette.push_back(Pack({rounded(0), rounded(1), rounded(2)}));
    }
    return palette;
}

std::uint8_t PaletteMatcher::Index(Shade shade) {
    const auto [entry, isNew] = known_.try_emplace(shade.level << 16 | shade.colour);
    if (!isNew) return entry->second;
    const Components wanted = Unpack(shade.colour);
    int least = INT_MAX;
    for (std::size_t index = 0; index < palette_.size(); ++index) {
        const Components offered = Unpack(palette_[index]);
        int error = 0;
        for (int i = 0; i < 3; ++i) error += Weights[i] * (offered[i] - wanted[i]) * (offered[i] - wanted[i]);
        if (error >= least || std::ranges::max(offered) > shade.level) continue;
        least = error;
        entry->second = index;
    }
    return entry->second;
}

}  // namespace vanteris::bake
