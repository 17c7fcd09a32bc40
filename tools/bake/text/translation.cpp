/*
 * Gathers the texts of one kind from the .txt files of a language, each under its key. Statements
 * are read as "key = text", their lines are joined and unwrapped, and the results land in one map
 * for all the files. The recipe's main language supplies what is returned, and its characters are
 * checked against the fonts. Other languages are read only to find keys that the main one lacks.
 */
#include "bake/text/translation.h"

#include <algorithm>
#include <regex>

#include "base/text.h"
#include "ui/glyphs.h"

namespace vanteris::bake {
namespace {

// The whole key must match. Numbers run to 999 without leading zeros, so "7" cannot also be
// written "07", and a message id has 7 or 8 characters.
TextKind KindOf(const std::string& key, const SourceLine& line) {
    static const std::pair<std::regex, TextKind> Forms[] = {
        {std::regex("0|[1-9][0-9]{0,2}"), TextKind::UiString},
        {std::regex("[A-Z][A-Z0-9]{6,7}"), TextKind::Message},
        {std::regex("power [1-9][0-9]{0,2}"), TextKind::PowerName},
        {std::regex("race [1-9][0-9]{0,2}"), TextKind::RaceName},
    };
    for (const auto& [form, kind] : Forms) {
        if (std::regex_match(key, form)) return kind;
    }
    throw line.Fault(R"(expected a number, a message id, "power N" or "race N", then "=")");
}

// Joins a line that ends with a backslash to the next, and takes off the brackets that protect outer blanks.
std::vector<SourceLine> BreakLines(const Statement& statement) {
    std::vector<SourceLine> lines;
    for (const SourceLine& line : statement) {
        if (!lines.empty() && lines.back().text.ends_with('\\')) {
            std::string& text = lines.back().text;
            // "Hello \" followed by "world" becomes "Hello world": blanks before the backslash go,
            // and one takes their place. The joined line may end with a backslash itself and take
            // in the next.
            text = Format("%s %s", Trim(text.substr(0, text.size() - 1)), line.text);
        } else if (!lines.empty() || !line.text.empty()) {
            // Blank lines before the first text are dropped, so a text may start on the line below
            // its key. Later ones are kept as empty lines.
            lines.push_back(line);
        }
    }
    for (SourceLine& line : lines) {
        std::string& text = line.text;
        // "[ km]" gives " km", and "[]" an empty line. This comes after the joining, so one pair
        // of brackets may enclose a text joined from several lines.
        if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
            text = text.substr(1, text.size() - 2);
    }
    return lines;
}

Texts ReadLanguage(const Recipe& recipe, const std::string& language, TextKind kind) {
    Texts texts;
    for (std::string_view name : Split(recipe.Read(language + "/").content, "\n")) {
        if (!name.ends_with(".txt")) continue;
        for (Statement statement : ReadStatements(recipe.Read(Format("%s/%s", language, name)))) {
            SourceLine& first = statement.front();
            const std::size_t equals = first.text.find('=');
            const std::string key(equals == std::string::npos ? "" : Trim(first.text.substr(0, equals)));
            // Keys of other kinds are passed over, but a malformed key still throws. A line
            // without "=" has an empty key and fails here too, so `equals` is a real position
            // below.
            if (KindOf(key, first) != kind) continue;
            first.text = std::string(Trim(first.text.substr(equals + 1)));
            // "power 12" gives 12. A key without a blank is read from its start, since npos + 1 is
            // 0.
            const Text text{LeadingInt(key.substr(key.find(' ') + 1)), BreakLines(statement)};
            if (text.lines.empty()) throw first.Fault(key + " has no text");
            // The map spans all files of the language, so a key repeated in another file is caught
            // as well.
            if (const auto [old, isNew] = texts.emplace(key, text); !isNew) {
                throw first.Fault(key + " is already defined at " + old->second.lines.front().place);
            }
        }
    }
    return texts;
}

bool HasGlyph(char character) {
    // The small fonts take this letter for the end of the text.
    constexpr char YWithDiaeresis = '\xFF';
    return character == ' ' || (GlyphIndex(character) != NoGlyph && character != YWithDiaeresis);
}

}  // namespace

Texts ReadTexts(const Recipe& recipe, TextKind kind) {
    const std::string language = recipe.Get("language").Text();
    Texts texts = ReadLanguage(recipe, language, kind);
    for (const auto& [key, text] : texts) {
        for (const SourceLine& line : text.lines) {
            const auto odd = std::ranges::find_if_not(line.text, HasGlyph);
            if (odd != line.text.end()) throw line.Fault(Format("the fonts have no glyph for %c", *odd));
        }
    }
    for (const Value& other : recipe.Get("languages").List()) {
        for (const auto& [key, text] : ReadLanguage(recipe, other.Text(), kind)) {
            // A key that another language lacks is no error here.
            if (!texts.contains(key)) throw text.lines.front().Fault(key + " is missing in " + language);
        }
    }
    return texts;
}

}  // namespace vanteris::bake
