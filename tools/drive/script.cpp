/*
 * Turns the text of a script into a queue of commands, each with its line number, its source text
 * and the step that its kind made. `ParseLines` cuts the text into lines and hands on those that
 * are neither blank nor comments; `ParseLine` calls it back for `include` and calls itself for
 * `repeat`. Arguments are taken from the front of an `Arguments`, and any left over are an error.
 * Failures gain the line, and for an include the file name, on their way out.
 */
#include "drive/script.h"

#include <algorithm>
#include <charconv>
#include <ranges>
#include <utility>

#include "base/text.h"
#include "drive/commands.h"

namespace vanteris::drive {
namespace {

// What follows `name`, if the line begins with it.
std::optional<Arguments> After(std::string_view name, std::string_view line) {
    if (!line.starts_with(name)) return std::nullopt;
    line.remove_prefix(name.size());
    // The name must end where the word does, so "repeated 3" is no "repeat".
    if (!line.empty() && line.front() != ' ' && line.front() != '\t') return std::nullopt;
    return Arguments(Trim(line));
}

void ParseLines(std::string_view text, Script& script, const Includer& include);

void ParseLine(std::string_view line, int number, Script& script, const Includer& include) {
    if (auto arguments = After("include", line)) {
        if (!include) throw Failure("nothing can be included here");
        const std::string name = arguments->Text();
        try {
            return ParseLines(include(name), script, include);
        } catch (const Failure& failure) {
            throw Failure(Format("in %s, %s", name, failure.what()));
        }
    }
    if (auto arguments = After("allow", line)) {
        script.allowed.push_back(arguments->Text());
        return;
    }
    if (auto arguments = After("peers", line)) {
        script.peers = arguments->Text();
        return;
    }
    if (auto arguments = After("repeat", line)) {
        // With 0 the commands are dropped without being parsed, so a mistake in them goes
        // unnoticed.
        const int times = arguments->Number();
        const std::string commands = arguments->Text();
        for (int time = 0; time < times; ++time) {
            // "repeat 2 a; b" queues a, b, a, b. Every ';' splits, so a `repeat` inside gets just
            // the piece up to the next one. An empty piece, as after a trailing ';', is an unknown
            // command.
            for (std::string_view rest = commands;;) {
                const std::size_t end = rest.find(';');
                ParseLine(Trim(rest.substr(0, end)), number, script, include);
                if (end == std::string_view::npos) break;
                rest.remove_prefix(end + 1);
            }
        }
        return;
    }
    for (const auto kinds : {GameCommandKinds(), CommandKinds()}) {
        for (const CommandKind& kind : kinds) {
            auto arguments = After(kind.name, line);
            if (!arguments) continue;
            // `make` takes what it needs out of `arguments`, so the check for leftovers has to
            // follow it.
            script.commands.push_back({number, std::string(line), kind.make(*arguments)});
            if (!arguments->Empty()) throw Failure("too many arguments");
            return;
        }
    }
    throw Failure("unknown command");
}

}  // namespace

int Arguments::Number() {
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    int number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc{} || end != word.end() || number < 0) throw Failure("a number is expected");
    rest_ = Trim(rest_.substr(word.size()));
    return number;
}

std::string Arguments::Word() {
    if (rest_.empty()) throw Failure("an argument is missing");
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Trim(rest_.substr(word.size()));
    return std::string(word);
}

std::string Arguments::Text() {
    if (rest_.empty()) throw Failure("an argument is missing");
    return std::string(std::exchange(rest_, ""));
}

namespace {

void ParseLines(std::string_view text, Script& script, const Includer& include) {
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view whole = text.substr(0, text.find('\n'));
        // The last line may lack its newline, and removing more than is left would be undefined.
        text.remove_prefix(std::min(whole.size() + 1, text.size()));
        const std::string_view line = Trim(whole.substr(0, whole.find('\r')));
        try {
            if (!line.empty() && line.front() != '#') ParseLine(line, number, script, include);
        } catch (const Failure& failure) {
            throw Failure(Format("line %d (%s): %s", number, line, failure.what()));
        }
    }
}

}  // namespace

Script ParseScript(std::string_view text, const Includer& include) {
    Script script;
    ParseLines(text, script, include);
    return script;
}

}  // namespace vanteris::drive
