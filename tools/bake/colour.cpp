/*
 * Reads, writes and blends colours of eight bits a channel. ParseColour, Mix and FromHsl all bring
 * their results into range through Channel.
 */
#include "bake/colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/error.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

std::uint8_t Channel(double level) { return std::lround(std::clamp(level, 0.0, 255.0)); }

}  // namespace

Rgba ParseColour(std::string_view text) {
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // The number has to reach the end of the text, which rules out stray letters; the lengths
    // below turn away a lone "#".
    if (text.starts_with('#') && std::from_chars(text.data() + 1, end, bits, 16).ptr == end) {
        if (text.size() == 7)
            return {Channel(bits >> 16), Channel(bits >> 8 & 255), Channel(bits & 255), 255};
        if (text.size() == 4) {
            // Times 17 doubles a hex digit: the c of #fc3 is 12, and 12 * 17 = 204 is cc.
            return {Channel((bits >> 8) * 17), Channel((bits >> 4 & 15) * 17), Channel((bits & 15) * 17),
                    255};
        }
    }
    throw BakeError(Format("\"%s\" is not a colour like #fc3 or #ffcc33", text));
}

std::string ColourText(Rgba colour) { return Format("#%02x%02x%02x", colour.r, colour.g, colour.b); }

Rgba Mix(Rgba from, Rgba to, double amount) {
    const auto mix = [t = std::clamp(amount, 0.0, 1.0)](double a, double b) {
        return Channel(a + (b - a) * t);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Rgba FromHsl(double hue, double saturation, double lightness) {
    const double reach = saturation * std::min(lightness, 1 - lightness);
    const auto channel = [&](double phase) {
        double sector = phase + hue / 30;
        // Wraps any hue, negative ones too, into twelve sectors. Hue 120 at full saturation and
        // lightness .5 puts red at sector 4, green at 0 and blue at 8, which gives 0, 255, 0.
        sector -= 12 * std::floor(sector / 12);
        return Channel(255 * (lightness - reach * std::clamp(std::min(sector - 3, 9 - sector), -1.0, 1.0)));
    };
    return {channel(0), channel(8), channel(4), 255};
}

}  // namespace vanteris::bake
