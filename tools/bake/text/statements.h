#pragma once

// What the sources of texts and of tables share: a statement starts at the margin and goes on over the
// indented lines that follow. A line with "#" at the margin is a comment.

#include <string>
#include <string_view>
#include <vector>

#include "bake/error.h"
#include "bake/sources.h"

namespace vanteris::bake {

struct SourceLine {
    BakeError Fault(std::string_view what) const;

    std::string place;  // "file:line"
    std::string text;   // In Windows-1252, trimmed.
};

// At least one line. Blank lines count only between two others.
using Statement = std::vector<SourceLine>;

std::vector<Statement> ReadStatements(const SourceFile& file);

}  // namespace vanteris::bake
