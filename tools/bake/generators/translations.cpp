// The files of LOCAL\L<n>, each merged from all the sources of its language.

#include <algorithm>

#include "bake/text/translation.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

// The highest number accepted: 500 passes and 501 is a fault, so with the entry for 0 the file
// holds at most 501 strings.
constexpr int LastUiString = 500;
constexpr std::size_t MaxUiStringLength = 199;
constexpr std::size_t MaxNameLength = 49;
constexpr std::size_t MaxMessages = 999;
// A text box keeps so many wrapped lines, of about so many characters in a race's narrow help.
constexpr std::size_t MaxWrappedLines = 65;
constexpr std::size_t WrappedLineLength = 26;
// Messages whose ids agree in their first six characters count as variants of one another.
constexpr std::size_t VariantStem = 6;

// Written as a variable named \n, which MessageVariables therefore lists too: one typed by hand
// passes the check.
constexpr std::string_view LineBreak = "&\\n;";
constexpr std::string_view MessageVariables[] = {"\\n",      "d_nom",     "d_rang", "v_nom",   "p_nom",
                                                 "n_nom",    "b_nom",     "da_nom", "da_rang", "eon",
                                                 "p_duree",  "pa_nom",    "pv_nom", "pv_cout", "pv_rang",
                                                 "pv_maint", "r_energie", "r_mana", "da_flux", "pv_actif"};

Bytes ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

// Needs a text of at least one line. The length is counted in bytes, and the result refers into
// `text`, so it must not outlive it.
const std::string& OneLine(const Text& text, std::size_t maxLength) {
    if (text.lines.size() > 1) throw text.lines[1].Fault("only a message may have several lines");
    const SourceLine& line = text.lines.front();
    if (line.text.size() > maxLength) throw line.Fault(Format("longer than %d characters", maxLength));
    return line.text;
}

// Only its position numbers an entry, so the numbers that nobody defines get an empty one.
Bytes BakeStrings(const Recipe& recipe) {
    std::vector<std::string> entries;
    for (const auto& [key, text] : ReadTexts(recipe, TextKind::UiString)) {
        if (text.number > LastUiString)
            throw text.lines[0].Fault(Format("the last string is %d", LastUiString));
        // Only ever grows, so the keys may come in any order: number 3 and then 1 leave four
        // entries, of which 0 and 2 are empty.
        entries.resize(std::max<std::size_t>(entries.size(), text.number + 1));
        entries[text.number] = OneLine(text, MaxUiStringLength);
    }
    std::string file;
    for (std::size_t i = 0; i < entries.size(); ++i) file += Format("%d|%s\r\n", i, entries[i]);
    return ToBytes(file);
}

Bytes BakeNames(const Recipe& recipe) {
    const TextKind kind =
        recipe.Choice("of", {"powers", "races"}) == 0 ? TextKind::PowerName : TextKind::RaceName;
    // Sorted by number, whatever the order of the keys. The number is written on each line, so
    // gaps need no filler here.
    std::map<int, std::string> names;
    for (const auto& [key, text] : ReadTexts(recipe, kind)) {
        const std::string& name = names[text.number] = OneLine(text, MaxNameLength);
        // The comma is what parts the number from the name in the line written below.
        if (name.find(',') != name.npos) throw text.lines[0].Fault("a name cannot hold a comma");
    }
    std::string file;
    for (const auto& [number, name] : names) file += Format("%d,%s\r\n", number, name);
    return ToBytes(file);
}

// The names between "&" and ";".
std::vector<std::string> VariablesOf(const SourceLine& line) {
    std::vector<std::string> names;
    const std::string& text = line.text;
    for (std::size_t start = text.find('&'); start != text.npos;) {
        // With "&" as the last character this reads the terminating null, which std::string
        // allows; the search for ";" then fails and the line is at fault.
        const bool isAmpersand = text[start + 1] == '&';
        // A doubled ampersand ends at its second character, so that one cannot open a variable. "a
        // && &v_nom;" yields only "v_nom".
        const std::size_t end = isAmpersand ? start + 1 : text.find(';', start);
        if (end == text.npos) throw line.Fault("a variable lacks its \";\" (write && for an ampersand)");
        if (!isAmpersand) names.push_back(text.substr(start + 1, end - start - 1));
        start = text.find('&', end + 1);
    }
    return names;
}

// `callers` are the messages that this one is nested in.
void CheckVariables(const Texts& messages, const std::string& id, std::set<std::string> callers) {
    const Text& message = messages.at(id);
    // `callers` is a copy for each call and holds just the chain down to here. A message may thus
    // be included twice side by side, while a chain that returns to itself stops here instead of
    // recursing for ever.
    if (!callers.insert(id).second) throw message.lines[0].Fault(id + " includes itself");
    for (const SourceLine& line : message.lines) {
        for (const std::string& name : VariablesOf(line)) {
            const auto isIt = [&](std::string_view known) { return EqualsIgnoringCase(known, name); };
            if (std::ranges::any_of(MessageVariables, isIt)) continue;
            // The M may be of either case, but the rest must be the id of a message: &M12; looks
            // up "12".
            auto nested = ToUpper(name).starts_with('M') ? messages.find(name.substr(1)) : messages.end();
            if (nested == messages.end()) throw line.Fault("unknown variable or message &" + name + ";");
            const std::string stem = nested->first.substr(0, VariantStem);
            // Walks on from the named message while the stem stays the same, so the later variants
            // are checked as well. After "0123450" comes "0123451", but "0123460" ends the walk. A
            // shorter id is its own stem.
            for (; nested != messages.end() && nested->first.starts_with(stem); ++nested) {
                CheckVariables(messages, nested->first, callers);
            }
        }
    }
}

Bytes BakeMessages(const Recipe& recipe) {
    const Texts messages = ReadTexts(recipe, TextKind::Message);
    if (messages.size() > MaxMessages) {
        throw BakeError(Format("%d messages, of which the game would keep %d", messages.size(), MaxMessages));
    }
    std::string file;
    for (const auto& [id, message] : messages) {
        CheckVariables(messages, id, {});
        std::string text;
        std::size_t wrappedLines = 0;
        for (const SourceLine& line : message.lines) {
            text += Format("%s%s", text.empty() ? "" : LineBreak, line.text);
            // An estimate that counts every started line: 60 characters make 1 + 60 / 26 = 3, and
            // an empty line still takes 1.
            wrappedLines += 1 + line.text.size() / WrappedLineLength;
            if (wrappedLines > MaxWrappedLines) throw line.Fault(id + " is too long for a text box");
        }
        // The escape keeps the closing mark a single byte, whatever the encoding of this source.
        file += Format("|%s|%s\xA7\r\n", id, text);
    }
    return ToBytes(file);
}

// These objects tie each function to a name as they are constructed; nothing else here calls the
// functions.
const Generator strings("strings", BakeStrings);
const Generator names("names", BakeNames);
const Generator messages("messages", BakeMessages);

}  // namespace
}  // namespace vanteris::bake
