#pragma once

#include <array>

#include "engine/blend.h"

namespace vanteris {

// 256 colours in up to ten bands, from snow through land to water. Each band is as wide as its weight and
// runs from light to dark; the water begins with a beach and foam.
class PaletteRamp {
public:
    static constexpr int ColourCount = 10;
    using Colours = std::array<Rgb, 256>;

    // The weights come in the reverse order of the bands, water first. Entries that no band reaches are
    // black.
    static Colours Build(const std::array<int, ColourCount>& weights);
    // Lightens by a positive percentage, darkens by a negative one.
    static Rgb ShadeColour(Rgb colour, double percentage);
    // The entry becomes the mean of itself and its two neighbours. The ends of the ramp stay as they are.
    static void Smooth(Colours& ramp, int entry);
    static std::array<Pixel, 256> ToPixels(const Colours& ramp);

private:
    void Gradient(Rgb from, Rgb to);
    void FillBand(int colour, double size, bool last);
    void Append(Rgb colour);

    Colours ramp_{};
    int count_ = 0;
};

}  // namespace vanteris
