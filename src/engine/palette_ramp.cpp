/*
 * Builds a 256-colour ramp from ten weights. Build drops bands without a positive weight and
 * scales the rest to fit; a single band becomes one gradient, while several are laid end to end by
 * FillBand. Both ways add colours through Append, which ignores whatever exceeds the ramp.
 */
#include "engine/palette_ramp.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vanteris {
namespace {

constexpr std::array<Rgb, PaletteRamp::ColourCount> BandColours = {{
    {255, 255, 255},  // white
    {44, 44, 44},     // dark grey
    {0, 39, 28},      // dark green
    {42, 23, 3},      // brown
    {7, 100, 9},      // green
    {56, 158, 11},    // light green
    {228, 211, 17},   // yellow
    {255, 221, 127},  // sand
    {127, 117, 135},  // grey-violet
    {10, 42, 191},    // blue
}};
constexpr int Foam = 0;
constexpr int Sand = 7;
constexpr int Water = 9;
constexpr std::array Shore = {Sand, Sand, Sand, Foam, Foam};

constexpr int RampSize = std::tuple_size_v<PaletteRamp::Colours>;
// The percentage by which a band's two ends are shaded.
constexpr double Contrast = 70;

}  // namespace

PaletteRamp::Colours PaletteRamp::Build(const std::array<int, ColourCount>& weights) {
    const auto weightOf = [&](int colour) { return weights[ColourCount - 1 - colour]; };
    std::vector<int> bands;
    // Starting at 1 avoids a division by zero when no band has weight. It also means the weights
    // may add up to at most 255 for the scale to reach 1.
    std::int64_t total = 1;
    for (int colour = 0; colour < ColourCount; ++colour) {
        if (weightOf(colour) <= 0) continue;
        bands.push_back(colour);
        total += weightOf(colour);
    }

    PaletteRamp ramp;
    if (bands.size() == 1) {
        const Rgb colour = BandColours[bands.front()];
        ramp.Gradient(ShadeColour(colour, -Contrast), ShadeColour(colour, Contrast));
    } else {
        // Two weights of 50 give 256 / 101 = 2, so each band gets a size of 100 and the last also
        // fills the remainder.
        const int scale = static_cast<int>(RampSize / total);
        for (int colour : bands) ramp.FillBand(colour, weightOf(colour) * scale, colour == bands.back());
    }
    return ramp.ramp_;
}

Rgb PaletteRamp::ShadeColour(Rgb colour, double percentage) {
    const double rounding = percentage < 0 ? -0.5 : 0.5;
    const auto shade = [&](int c) {
        return static_cast<int>(std::clamp(c + (c * percentage / 100 + rounding), 0.0, 255.0));
    };
    return {shade(colour.red), shade(colour.green), shade(colour.blue)};
}

void PaletteRamp::Smooth(Colours& ramp, int entry) {
    if (entry < 1 || entry >= RampSize - 1) return;
    for (auto component : {&Rgb::red, &Rgb::green, &Rgb::blue}) {
        int& middle = ramp[entry].*component;
        // Works in place, so smoothing successive entries upwards feeds each result into the next.
        middle = (ramp[entry - 1].*component + middle + ramp[entry + 1].*component) / 3;
    }
}

std::array<Pixel, 256> PaletteRamp::ToPixels(const Colours& ramp) {
    std::array<Pixel, RampSize> pixels{};
    std::ranges::transform(ramp, pixels.begin(), RgbToPixel);
    return pixels;
}

void PaletteRamp::Gradient(Rgb from, Rgb to) {
    for (int i = 0; i < RampSize; ++i) {
        // The end colour is approached but not reached: from 0 to 255 the last entry is 254.
        const auto between = [i](int a, int b) { return a + i * (b - a) / RampSize; };
        Append({between(from.red, to.red), between(from.green, to.green), between(from.blue, to.blue)});
    }
}

void PaletteRamp::FillBand(int colour, double size, bool last) {
    // Noted before anything is appended, because the shore starts on the previous band's last
    // entry.
    const int previousEnd = std::clamp(count_ - 1, 0, RampSize - 1);
    // A size of 100 gives thirds of 33 entries: one falling from the lightest shade to nearly
    // plain, one holding that shade, and one darkening.
    const double third = size / 3 + 0.5;
    const double step = Contrast / third;
    double shade = Contrast;
    const auto fillThird = [&](double change) {
        for (int i = 0; i < static_cast<int>(third); ++i, shade += change)
            Append(ShadeColour(BandColours[colour], shade));
    };
    fillThird(-step);
    fillThird(0);
    shade = -step;
    fillThird(-step);

    // Two or more entries left over take the shade at which the final third ended.
    if (last && count_ < RampSize - 1) {
        while (count_ < RampSize) Append(ShadeColour(BandColours[colour], shade));
    }
    // Water has the highest band number, so no later band overwrites the shore. If the previous
    // band ends at entry 99, sand covers 99 to 101 and foam 102 and 103.
    if (colour == Water) {
        for (int i = 0; i < std::ssize(Shore) && previousEnd + i < RampSize; ++i) {
            ramp_[previousEnd + i] = BandColours[Shore[i]];
        }
    }
}

void PaletteRamp::Append(Rgb colour) {
    if (count_ < RampSize) ramp_[count_++] = colour;
}

}  // namespace vanteris
