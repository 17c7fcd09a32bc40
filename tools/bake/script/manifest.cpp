/*
 * Turns the text of a manifest into a list of assets with their variables and frames. ReadLines
 * cuts the text into logical lines, and ManifestReader groups an unindented line with the indented
 * ones below it. A top-level setting goes into a shared scope, while a declaration is unrolled
 * into one copy of that scope for each turn of its loops. The body is then worked through once per
 * copy, in order, so a line sees only the settings above it.
 */
#include "bake/script/manifest.h"

#include <algorithm>
#include <span>

#include "bake/script/expression.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

struct Line {
    int number = 0;
    bool indented = false;
    std::string text;
};

// Without blank lines and comments. A line that ends with a comma takes in the next.
std::vector<Line> ReadLines(std::string_view content) {
    // A continued line keeps the number and indentation of its first part, so errors point at
    // where it began. Skipped blank lines and comments do not break a continuation.
    std::vector<Line> lines;
    for (int number = 1; !content.empty(); ++number) {
        const std::string_view raw = content.substr(0, content.find('\n'));
        // The last line may lack its newline, so the number of characters to drop is capped at
        // what is left.
        content.remove_prefix(std::min(raw.size() + 1, content.size()));
        const std::string_view text = Trim(raw.substr(0, raw.find('\r')));
        if (text.empty() || text.starts_with('#')) continue;
        if (!lines.empty() && lines.back().text.ends_with(',')) {
            lines.back().text += Format(" %s", text);
        } else {
            // Trim gives a view into the same buffer, so a start that has moved means that blanks
            // came before the text.
            lines.push_back({number, text.data() != raw.data(), std::string(text)});
        }
    }
    return lines;
}

// Blanks within braces or double quotes do not part words; the quotes are dropped.
std::vector<std::string> Words(std::string_view text) {
    // The list starts with one empty word, and a blank opens another only if the last has text, so
    // runs of blanks add nothing. For example, `draw "a b" x={1 + 2}` gives `draw`, `a b` and
    // `x={1 + 2}`.
    std::vector<std::string> words(1);
    bool quoted = false;
    while (!text.empty()) {
        // A braced part is taken as one piece, so quotes within it do not count; the rest goes
        // character by character.
        const std::string_view piece = text.substr(0, std::max<std::size_t>(BracesLength(text), 1));
        text.remove_prefix(piece.size());
        if (piece == "\"") {
            quoted = !quoted;
        } else if (quoted || !Trim(piece).empty()) {
            words.back() += piece;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    return words;
}

// `name = value`, or `for name in value`.
struct Clause {
    bool loop = false;
    std::string name;
    std::string value;
};

// Gives nothing unless the text opens with a name and `=`, which lets callers go on to read it as
// something else.
std::optional<Clause> ReadSetting(std::string_view text) {
    const std::size_t length = NameLength(text);
    const std::string_view rest = Trim(text.substr(length));
    if (length == 0 || !rest.starts_with('=')) return std::nullopt;
    return Clause{false, std::string(text.substr(0, length)), std::string(Trim(rest.substr(1)))};
}

// A header or a `draw` line: two words, then clauses.
struct Statement {
    std::string verb;
    std::string subject;
    std::vector<Clause> clauses;
};

// In `draw a.svg for i in 1 2 n=3` the loop's value gathers `1 2`, and `n=3` ends it by being a
// setting of its own. Other words outside a loop are refused.
Statement ReadStatement(std::string_view text) {
    const std::vector<std::string> words = Words(text);
    if (words.size() < 2) throw BakeError(Format("\"%s\" names no file", text));
    Statement statement{words[0], words[1]};
    std::vector<Clause>& clauses = statement.clauses;
    for (auto word = words.begin() + 2; word != words.end(); ++word) {
        if (*word == "for") {
            // The names are joined without blanks, so `x, y` becomes `x,y`, which Scope::Bind
            // splits again. The inner loop stops on `in`, and the outer one steps past it.
            clauses.push_back({.loop = true});
            while (++word != words.end() && *word != "in") clauses.back().name += *word;
            if (word == words.end()) throw BakeError(R"("for" lacks its "in")");
        } else if (const auto setting = ReadSetting(*word)) {
            clauses.push_back(*setting);
        } else if (!clauses.empty() && clauses.back().loop) {
            clauses.back().value += (clauses.back().value.empty() ? "" : " ") + *word;
        } else {
            throw BakeError(Format("cannot understand \"%s\"", *word));
        }
    }
    return statement;
}

// `t` stops short of 1, as suits a cycle whose end meets its start, while `u` reaches 1 on the
// last frame. With 4 frames, frame 3 has t = 0.75 and u = 1; a single frame has both at 0.
// `frames` must be at least 1.
void SetTime(Scope& scope, int frame, int frames) {
    scope.Bind("frames", frames);
    scope.Bind("frame", frame);
    scope.Bind("t", static_cast<double>(frame) / frames);
    scope.Bind("u", static_cast<double>(frame) / std::max(frames - 1, 1));
}

// Appends a copy of `scope` for each turn of the clauses' loops, the last loop turning fastest.
void Unroll(std::span<const Clause> clauses, Scope scope, std::vector<Scope>& turns) {
    if (clauses.empty()) return turns.push_back(std::move(scope));
    const Clause& clause = clauses.front();
    // Worked out in the scope built so far, so a clause can use the names bound by those before
    // it.
    const Value value = Substitute(clause.value, scope);
    if (!clause.loop && clause.name == "frames") {
        // A count of 0 adds no turn at all, and neither does an empty list below.
        for (int frame = 0; frame < value.Int(); ++frame) {
            SetTime(scope, frame, value.Int());
            Unroll(clauses.subspan(1), scope, turns);
        }
        return;
    }
    // A setting counts as a loop of one turn, with its value bound whole even if it is a list.
    // Rebinding in place is enough, since the call below takes its own copy of the scope.
    for (const Value& item : clause.loop ? value.List() : std::vector{value}) {
        scope.Bind(clause.name, item);
        Unroll(clauses.subspan(1), scope, turns);
    }
}

std::vector<Scope> Turns(const Statement& statement, const Scope& start) {
    std::vector<Scope> turns;
    Unroll(statement.clauses, start, turns);
    return turns;
}

void Assign(const Clause& setting, Scope& scope) {
    if (setting.name == "frames") throw BakeError("frames=N belongs on a draw line");
    scope.Bind(setting.name, Substitute(setting.value, scope));
}

std::string OutputPath(std::string path) {
    // Backslashes are turned first so that the test below sees one kind of separator. It refuses
    // two dots in a row wherever they stand, even in a name like `a..b`.
    std::ranges::replace(path, '\\', '/');
    if (path.starts_with('/') || path.find("..") != std::string::npos) {
        throw BakeError(path + " lies outside the data set");
    }
    return path;
}

void AddFrames(const Statement& statement, const Scope& scope, Asset& asset) {
    if (statement.verb != "draw") throw BakeError(R"(expected "name = value" or "draw SOURCE")");
    // A scope of its own within the asset's, so a frame stores only what its draw line binds,
    // along with the time, `index` and `draw`.
    Scope start{&scope};
    // Without a `frames` clause the line counts as frame 0 of 1.
    SetTime(start, 0, 1);
    for (Scope& turn : Turns(statement, start)) {
        // Counts on across the asset's draw lines, and is bound before the subject is worked out
        // so that the subject can use it.
        turn.Bind("index", static_cast<int>(asset.frames.size()));
        turn.Bind("draw", Substitute(statement.subject, turn));
        asset.frames.push_back(std::move(turn.variables));
    }
}

// Good for one reading, as Whole moves the assets out. `line_` follows the line being read, so
// that the handler in Whole can place an error thrown from deep within.
class ManifestReader {
public:
    explicit ManifestReader(const SourceFile& manifest) : manifest_(manifest) {}

    std::vector<Asset> Whole() {
        const std::vector<Line> lines = ReadLines(manifest_.content);
        try {
            for (auto line = lines.begin(); line != lines.end();) {
                const auto next = std::ranges::find(line + 1, lines.end(), false, &Line::indented);
                ReadBlock(*line, {line + 1, next});
                line = next;
            }
        } catch (const BakeError& error) {
            throw BakeError(Format("%s:%d: %s", manifest_.path, line_, error.what()));
        }
        return std::move(assets_);
    }

private:
    void ReadBlock(const Line& header, std::span<const Line> body) {
        line_ = header.number;
        if (const auto setting = ReadSetting(header.text)) {
            if (!body.empty()) throw BakeError("only a declaration has indented lines under it");
            // Declarations further down see this; those above hold copies of the scope made
            // before.
            return Assign(*setting, shared_);
        }
        const Statement statement = ReadStatement(header.text);
        for (Scope& scope : Turns(statement, shared_)) {
            // The body of the previous turn has moved the number on, so it is set back for errors
            // in the output path.
            line_ = header.number;
            Asset asset{statement.verb, OutputPath(Substitute(statement.subject, scope).Text()),
                        manifest_.path, header.number};
            for (const Line& line : body) ReadBodyLine(line, scope, asset);
            // Moved only after the body is read, so the asset keeps the final values, even of
            // variables set below a draw line.
            asset.variables = std::move(scope.variables);
            assets_.push_back(std::move(asset));
        }
    }

    void ReadBodyLine(const Line& line, Scope& scope, Asset& asset) {
        line_ = line.number;
        if (const auto setting = ReadSetting(line.text)) return Assign(*setting, scope);
        AddFrames(ReadStatement(line.text), scope, asset);
    }

    const SourceFile& manifest_;
    Scope shared_;
    std::vector<Asset> assets_;
    int line_ = 0;
};

}  // namespace

std::vector<Asset> ReadManifest(const SourceFile& manifest) { return ManifestReader(manifest).Whole(); }

}  // namespace vanteris::bake
