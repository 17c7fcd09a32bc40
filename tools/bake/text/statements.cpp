/*
 * Cuts a source file into statements after turning it into the game's encoding. Each line keeps
 * its file and number, so that `Fault` can say where an error lies even after lines are regrouped.
 */
#include "bake/text/statements.h"

#include <sstream>

#include "bake/game_text.h"
#include "base/text.h"

namespace vanteris::bake {

BakeError SourceLine::Fault(std::string_view what) const { return BakeError(place + ": " + ToUtf8(what)); }

std::vector<Statement> ReadStatements(const SourceFile& file) {
    std::vector<Statement> statements;
    std::istringstream lines(ToGameText(file));
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        if (raw.ends_with('\r')) raw.pop_back();
        if (raw.starts_with('#')) continue;
        const SourceLine line{Format("%s:%d", file.path, number), std::string(Trim(raw))};
        // The first characters agree only if trimming took nothing from the front, which means
        // that the line starts at the margin.
        if (!line.text.empty() && raw.front() == line.text.front()) statements.emplace_back();
        if (!statements.empty()) {
            statements.back().push_back(line);
        } else if (!line.text.empty()) {
            throw line.Fault("an indented line continues nothing");
        }
    }
    // Trailing blank lines go. The first line of a statement is never blank, so the loop stops
    // there at the latest.
    for (Statement& statement : statements) {
        while (statement.back().text.empty()) statement.pop_back();
    }
    return statements;
}

}  // namespace vanteris::bake
