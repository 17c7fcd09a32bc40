/*
 * Converts between the forms a value can take, and looks names up in nested scopes. Text is the
 * common ground: numbers are parsed from it, and lists are split out of it. Conversions are made
 * on demand and leave the stored content as it is. Scopes form a chain through `outer`, searched
 * from the inside out but written only at the innermost.
 */
#include "bake/script/value.h"

#include <array>
#include <charconv>
#include <cmath>

#include "bake/error.h"
#include "base/saturate.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string_view WithoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be the number, so `3px` gives nothing, and neither does a number out of
    // range. For doubles from_chars also accepts `inf` and `nan`, which the last test turns away.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Five decimals are finer than any picture shows, and hide the last bits of the C library's sines.
std::string NumberText(double number) {
    // The longest double takes 316 characters here: a sign, 309 digits, the point and 5 decimals.
    std::array<char, 320> digits{};
    char* end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, 5).ptr;
    std::string text(digits.data(), end);
    // The point stops the trimming, so 100.00000 becomes `100.` and then `100`. A tiny negative
    // number comes out as `-0` and loses its sign below.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

// False tells the caller to keep the item as text, as for `a..b`. A range that runs backwards,
// such as `6..3`, is accepted and adds nothing.
bool AppendRange(std::string_view item, std::vector<Value>& items) {
    const std::size_t dots = item.find("..");
    if (dots == std::string_view::npos) return false;
    const auto first = Parse<int>(item.substr(0, dots));
    const auto last = Parse<int>(item.substr(dots + 2));
    if (!first || !last) return false;
    for (int number = *first; number <= *last; ++number) items.emplace_back(static_cast<double>(number));
    return true;
}

}  // namespace

std::optional<double> Value::TryNumber() const {
    if (const auto* number = std::get_if<double>(&content_)) return *number;
    if (const auto* text = std::get_if<std::string>(&content_)) return Parse<double>(WithoutBlanks(*text));
    return std::nullopt;
}

double Value::Number() const {
    if (const auto number = TryNumber()) return *number;
    throw BakeError(Format("\"%s\" is not a number", Text()));
}

// Rounding comes before the conversion, so -0.5 gives -1 and not 0.
int Value::Int() const { return Saturate(std::floor(Number())); }

bool Value::Flag() const {
    // Numbers are tried first, so the text `0.0` is false too. A list goes by its joined text.
    if (const auto number = TryNumber()) return *number != 0;
    const std::string text = Text();
    return !text.empty() && text != "no";
}

std::string Value::Text() const {
    if (const auto* number = std::get_if<double>(&content_)) return NumberText(*number);
    if (const auto* text = std::get_if<std::string>(&content_)) return *text;
    std::string text;
    for (const Value& item : std::get<std::vector<Value>>(content_)) {
        text += (text.empty() ? "" : ", ") + item.Text();
    }
    return text;
}

std::vector<Value> Value::List() const {
    if (const auto* items = std::get_if<std::vector<Value>>(&content_)) return *items;
    const std::string text = Text();
    std::vector<Value> items;
    // One comma anywhere makes commas the only separators: `a b, c` gives `a b` and `c`.
    for (std::string_view item : Split(text, text.find(',') == std::string::npos ? Blanks : ",")) {
        item = WithoutBlanks(item);
        if (!item.empty() && !AppendRange(item, items)) items.emplace_back(std::string(item));
    }
    return items;
}

const Value* Scope::Find(std::string_view name) const {
    if (const auto found = variables.find(name); found != variables.end()) return &found->second;
    return outer ? outer->Find(name) : nullptr;
}

void Scope::Bind(std::string_view names, const Value& value) {
    const std::vector<std::string_view> targets = Split(names, ", ");
    // A single name takes the value whole, even a list. For `x,y` the value `1 2` is shared out as
    // x = 1 and y = 2. The counts are compared before anything is bound.
    const std::vector<Value> items = targets.size() == 1 ? std::vector{value} : value.List();
    if (items.size() != targets.size()) {
        throw BakeError(Format("\"%s\" has not one item for each of %s", value.Text(), names));
    }
    for (std::size_t i = 0; i < items.size(); ++i) variables[std::string(targets[i])] = items[i];
}

}  // namespace vanteris::bake
