/*
 * Formats text in the manner of printf from typed arguments, and offers the small parsing helpers
 * this needs. `FormatList` copies plain text up to each percent sign, has the conversion parsed
 * off the front of the format, then has the next argument spelled and padded. The parsers share
 * one technique: a view is shortened from the front as its characters are consumed, so the order
 * of the calls is the grammar.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>

#include "base/saturate.h"

namespace vanteris {
namespace {

constexpr std::string_view Digits = "0123456789";

// Consumes and returns the leading characters that belong to `set`.
std::string_view TakeRun(std::string_view& text, std::string_view set) {
    // If every character belongs to the set, the search gives `npos` and the run is the whole
    // text.
    const std::string_view run = text.substr(0, text.find_first_not_of(set));
    text.remove_prefix(run.size());
    return run;
}

struct Conversion {
    std::string_view flags;
    int width = 0;
    int precision = -1;
    char kind = '\0';

    bool Has(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

// Consumes what follows a percent sign.
Conversion TakeConversion(std::string_view& format) {
    constexpr int Widest = 999;
    Conversion conversion;
    // Flags come before the width, so in "%05d" the 0 is a flag and the width is 5.
    conversion.flags = TakeRun(format, "-+0");
    // The cap bounds the padding a format can ask for; without digits the width is 0.
    conversion.width = std::min(LeadingInt(TakeRun(format, Digits)), Widest);
    // A point without digits means precision 0, whereas no point leaves -1, which stands for the
    // default.
    if (!TakeRun(format, ".").empty()) {
        conversion.precision = std::min(LeadingInt(TakeRun(format, Digits)), Widest);
    }
    // Length modifiers are dropped, because the argument carries its own type.
    TakeRun(format, "hl");
    if (!format.empty()) {
        conversion.kind = format.front();
        format.remove_prefix(1);
    }
    return conversion;
}

template <class... Arguments>
std::string ToChars(std::size_t capacity, Arguments... arguments) {
    std::string text(capacity, '\0');
    text.resize(std::to_chars(text.data(), text.data() + text.size(), arguments...).ptr - text.data());
    return text;
}

std::string Spell(const Conversion& conversion, double value) {
    // The largest double has 309 digits before the point, which leaves room for the sign and the
    // point.
    constexpr int LongestWholePart = 320;
    const int precision = conversion.precision < 0 ? 6 : conversion.precision;
    // Any other kind falls to the general style, so 2.5 under "%d" gives "2.5".
    const auto style = conversion.kind == 'f'   ? std::chars_format::fixed
                       : conversion.kind == 'e' ? std::chars_format::scientific
                                                : std::chars_format::general;
    return ToChars(LongestWholePart + precision, value, style, precision);
}

std::string Spell(const Conversion& conversion, std::int64_t value) {
    // Enough for the lowest 64-bit integer with its sign, and for the highest unsigned one.
    constexpr int LongestInteger = 20;
    // A negative int shows as its 32 bits in the unsigned conversions.
    const std::uint64_t bits = value < 0 ? static_cast<std::uint32_t>(value) : value;
    switch (conversion.kind) {
        case 'c': return {static_cast<char>(value)};
        case 'u': return ToChars(LongestInteger, bits);
        case 'x': return ToChars(LongestInteger, bits, 16);
        case 'X': return ToUpper(ToChars(LongestInteger, bits, 16));
        case 'e':
        case 'f':
        case 'g': return Spell(conversion, static_cast<double>(value));
        default: break;
    }
    std::string text = ToChars(LongestInteger, value);
    const int sign = value < 0 ? 1 : 0;
    // Precision counts digits without the sign: -5 with precision 3 lacks two zeros and becomes
    // "-005".
    text.insert(sign, std::max<std::ptrdiff_t>(0, conversion.precision + sign - std::ssize(text)), '0');
    return text;
}

std::string Spell(const Conversion& conversion, std::string_view value) {
    return std::string(conversion.precision < 0 ? value : value.substr(0, conversion.precision));
}

std::string Convert(const Conversion& conversion, const FormatArgument& argument) {
    std::string text = std::visit([&](auto value) { return Spell(conversion, value); }, argument.value);
    const bool number = !std::holds_alternative<std::string_view>(argument.value);
    if (number && conversion.Has('+') && !text.starts_with('-')) text.insert(0, "+");

    const std::ptrdiff_t missing = conversion.width - std::ssize(text);
    if (missing <= 0) return text;
    // Tested before the zero flag, so left alignment wins when both are given.
    if (conversion.Has('-')) return text.append(missing, ' ');
    if (!number || !conversion.Has('0')) return text.insert(0, missing, ' ');
    // Zeros go between sign and digits: 42 under "%+05d" gives "+0042".
    return text.insert(text.starts_with('-') || text.starts_with('+') ? 1 : 0, missing, '0');
}

}  // namespace

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string_view Trim(std::string_view text) {
    TakeRun(text, " \t");
    // For a text of blanks only, `npos` + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(" \t") + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (TakeRun(text, separators); !text.empty(); TakeRun(text, separators)) {
        // The pieces are views into the caller's text and must not outlive it.
        pieces.push_back(text.substr(0, text.find_first_of(separators)));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

int LeadingInt(std::string_view text) {
    TakeRun(text, " \t\r\n");
    const int sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    // The sign is applied to each digit, so a negative number is built downward and can reach the
    // lowest int without first passing through a positive value that does not fit.
    for (char digit : TakeRun(text, Digits))
        value = Saturate(std::int64_t{value} * 10 + sign * (digit - '0'));
    return value;
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    const FormatArgument* next = arguments.begin();
    for (std::size_t percent = 0; (percent = format.find('%')) != std::string_view::npos;) {
        text += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        const Conversion conversion = TakeConversion(format);
        // The null kind of a format that ends after its percent sign is not in this list either,
        // so it counts as stray. No argument is used up here.
        if (std::string_view("diuxXcsfeg").find(conversion.kind) == std::string_view::npos) {
            // A stray percent sign is text.
            text += '%';
            if (conversion.kind != '%' && conversion.kind != '\0') text += conversion.kind;
        } else if (next != arguments.end()) {
            text += Convert(conversion, *next++);
        }
    }
    return text.append(format);
}

}  // namespace vanteris
