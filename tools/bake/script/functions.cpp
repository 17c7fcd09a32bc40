/*
 * Holds the functions that expressions can call, in a table that gives each name the number of
 * arguments it takes. CallFunction finds the entry and checks the count before the call, so a
 * function may read its required arguments directly from `values`. Angles are in degrees.
 */
#include "bake/script/functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/colour.h"
#include "bake/error.h"
#include "bake/noise.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

constexpr double Degree = std::numbers::pi / 180;

struct Arguments {
    // An optional argument that was left out counts as 0, so `noise(x)` is the same as `noise(x,
    // 0, 0)`.
    double operator[](std::size_t index) const { return index < values.size() ? values[index].Number() : 0; }

    const std::vector<Value>& values;
};

double Clamp(double x, double low, double high) { return std::min(std::max(x, low), high); }

// Gives how far the first argument has come from the second to the third: `ramp(15, 10, 20)` is
// 0.5. The bounds may be reversed for a falling ramp, so `ramp(12, 20, 10)` is 0.8.
double Ramp(Arguments a) { return Clamp((a[0] - a[1]) / (a[2] - a[1]), 0, 1); }

// Flattens the ramp at both ends: 0.25 becomes 0.15625, while 0.5 stays.
Value Ease(Arguments a) {
    const double t = Ramp(a);
    return t * t * (3 - 2 * t);
}

Value MixValues(Arguments a) {
    // The first value alone decides between numbers and colours. For numbers the share is not
    // clamped, so `mix(10, 20, 1.5)` is 25.
    if (a.values[0].TryNumber()) return a[0] + (a[1] - a[0]) * a[2];
    return ColourText(Mix(ParseColour(a.values[0].Text()), ParseColour(a.values[1].Text()), a[2]));
}

Value Chance(Arguments a) {
    std::uint32_t bits = 0;
    for (const Value& value : a.values) {
        // The result depends on the arguments alone, so the same call gives the same number in
        // every bake. The comma after each argument keeps `rand(1, 23)` apart from `rand(12, 3)`.
        for (std::uint8_t character : value.Text() + ',') bits = Scramble(bits, character);
    }
    return UnitInterval(bits);
}

// An angle of 0 gives (0, -r), which is up where y grows downwards, and 90 gives (r, 0), so angles
// turn clockwise.
Value Polar(Arguments a) {
    return Value(std::vector<Value>{a[0] * std::sin(a[1] * Degree), -a[0] * std::cos(a[1] * Degree)});
}

Value Pad(Arguments a) {
    const std::string text = a.values[0].Text();
    // The difference is signed, so a text already longer than the width gets no zeros and is not
    // cut. A text of "7" with a width of 3 becomes "007".
    return std::string(std::max<std::ptrdiff_t>(a.values[1].Int() - std::ssize(text), 0), '0') + text;
}

struct Function {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    Value (*call)(Arguments);
};

constexpr Function Functions[] = {
    {"sin", 1, 1, [](Arguments a) -> Value { return std::sin(a[0] * Degree); }},
    {"cos", 1, 1, [](Arguments a) -> Value { return std::cos(a[0] * Degree); }},
    {"tan", 1, 1, [](Arguments a) -> Value { return std::tan(a[0] * Degree); }},
    {"atan2", 2, 2, [](Arguments a) -> Value { return std::atan2(a[0], a[1]) / Degree; }},
    {"hypot", 2, 2, [](Arguments a) -> Value { return std::hypot(a[0], a[1]); }},
    {"sqrt", 1, 1, [](Arguments a) -> Value { return std::sqrt(a[0]); }},
    {"pow", 2, 2, [](Arguments a) -> Value { return std::pow(a[0], a[1]); }},
    {"exp", 1, 1, [](Arguments a) -> Value { return std::exp(a[0]); }},
    {"abs", 1, 1, [](Arguments a) -> Value { return std::abs(a[0]); }},
    {"floor", 1, 1, [](Arguments a) -> Value { return std::floor(a[0]); }},
    {"round", 1, 1, [](Arguments a) -> Value { return std::round(a[0]); }},
    {"min", 2, 2, [](Arguments a) -> Value { return std::min(a[0], a[1]); }},
    {"max", 2, 2, [](Arguments a) -> Value { return std::max(a[0], a[1]); }},
    {"clamp", 3, 3, [](Arguments a) -> Value { return Clamp(a[0], a[1], a[2]); }},
    {"ramp", 3, 3, [](Arguments a) -> Value { return Ramp(a); }},
    {"ease", 3, 3, Ease},
    {"mix", 3, 3, MixValues},
    {"rand", 1, 8, Chance},
    {"noise", 1, 3, [](Arguments a) -> Value { return Noise(a[0], a[1], a[2], 0); }},
    {"polar", 2, 2, Polar},
    {"hsl", 3, 3, [](Arguments a) -> Value { return ColourText(FromHsl(a[0], a[1] / 100, a[2] / 100)); }},
    {"len", 1, 1, [](Arguments a) -> Value { return static_cast<double>(a.values[0].List().size()); }},
    {"pad", 2, 2, Pad},
};

}  // namespace

// The name is looked up first, so an unknown function is reported as such whatever its arguments.
Value CallFunction(std::string_view name, const std::vector<Value>& arguments) {
    const Function* function = std::ranges::find(Functions, name, &Function::name);
    if (function == std::end(Functions)) throw BakeError(Format("there is no function %s", name));
    if (arguments.size() < function->fewest || arguments.size() > function->most) {
        throw BakeError(Format("%s does not take %d arguments", name, arguments.size()));
    }
    return function->call({arguments});
}

}  // namespace vanteris::bake
