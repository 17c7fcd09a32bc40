/*
 * Converts a source file line by line, so that a character without a code can be reported with its
 * line number.
 */
#include "bake/game_text.h"

#include "bake/error.h"
#include "base/text.h"

namespace vanteris::bake {

std::string ToGameText(const SourceFile& file) {
    std::string converted;
    std::string_view rest = file.content;
    for (int number = 1; !rest.empty(); ++number) {
        // If the last line has no newline, `find` gives `npos` and the minimum takes all the rest.
        const std::string_view line = rest.substr(0, std::min(rest.find('\n'), rest.size() - 1) + 1);
        const auto gameLine = platform::TryFromUtf8(line);
        if (!gameLine)
            throw BakeError(Format("%s:%d: a character is not in Windows-1252", file.path, number));
        converted += *gameLine;
        rest.remove_prefix(line.size());
    }
    return converted;
}

}  // namespace vanteris::bake
