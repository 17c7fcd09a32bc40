/*
 * Reads lists of numbers and the transform attribute of SVG, and gives cairo matrices. A transform
 * is cut at its closing brackets, each call becomes one matrix, and the matrices are combined into
 * one. An unknown name or a wrong count of numbers throws a `BakeError`.
 */
#include "bake/svg/transform.h"

#include <cmath>
#include <numbers>

#include "bake/error.h"
#include "bake/script/value.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

constexpr std::string_view Separators = ", \t\r\n";
constexpr double Degree = std::numbers::pi / 180;

cairo_matrix_t Rotation(double angle, double x, double y) {
    const double cos = std::cos(angle * Degree);
    const double sin = std::sin(angle * Degree);
    // The last two terms keep the point (x, y) in place. Turning 90 degrees about (10, 0) gives
    // offsets of 10 and -10, so (10, 0) goes to (0, 10) and back to (10, 0).
    return {cos, sin, -sin, cos, x - cos * x + sin * y, y - sin * x - cos * y};
}

cairo_matrix_t Step(std::string_view name, const std::vector<double>& n) {
    const std::size_t count = n.size();
    if (name == "translate" && (count == 1 || count == 2)) return {1, 0, 0, 1, n[0], count == 2 ? n[1] : 0};
    // With a single number, front and back are the same one, so both axes scale alike.
    if (name == "scale" && (count == 1 || count == 2)) return {n.front(), 0, 0, n.back(), 0, 0};
    if (name == "rotate" && count == 1) return Rotation(n[0], 0, 0);
    if (name == "rotate" && count == 3) return Rotation(n[0], n[1], n[2]);
    if (name == "skewX" && count == 1) return {1, 0, std::tan(n[0] * Degree), 1, 0, 0};
    if (name == "skewY" && count == 1) return {1, std::tan(n[0] * Degree), 0, 1, 0, 0};
    if (name == "matrix" && count == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    throw BakeError(Format("%s with %d numbers is no transform", name, count));
}

}  // namespace

std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (std::string_view word : Split(text, Separators))
        numbers.push_back(Value(std::string(word)).Number());
    return numbers;
}

cairo_matrix_t ParseTransform(std::string_view text) {
    cairo_matrix_t total{1, 0, 0, 1, 0, 0};
    for (std::string_view call : Split(text, ")")) {
        const std::size_t opening = call.find('(');
        const std::vector<std::string_view> names = Split(call.substr(0, opening), Separators);
        // Blanks after the last bracket leave a piece without a name.
        if (names.empty()) continue;
        const cairo_matrix_t step = Step(names.front(), ParseNumbers(call.substr(opening + 1)));
        // Cairo applies the first operand first, so a later call acts on a point before the
        // earlier ones, as in SVG: "translate(10) scale(2)" takes x = 3 to 6, then to 16.
        cairo_matrix_multiply(&total, &step, &total);
    }
    return total;
}

}  // namespace vanteris::bake
