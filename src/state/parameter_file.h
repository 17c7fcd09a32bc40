#pragma once

// What the loaders of the comma-separated parameter files share; see docs/formats/parameters.md.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "base/id_set.h"
#include "base/text.h"

namespace vanteris {

// One line. Columns count from 1, and a run of commas is one separator.
class ParameterLine {
public:
    explicit ParameterLine(std::string_view line) : line_(line), columns_(Split(line, ",")) {}

    bool IsComment() const { return line_.starts_with(';'); }
    int Count() const { return static_cast<int>(columns_.size()); }
    std::string_view Text(int column) const { return columns_.at(column - 1); }
    int Number(int column) const { return LeadingInt(Text(column)); }
    std::int8_t Byte(int column) const { return static_cast<std::int8_t>(Number(column)); }
    // The positions of the column's '1' characters, counted from `first`.
    Ident Bits(int column, int first = 0) const;

private:
    std::string_view line_;
    std::vector<std::string_view> columns_;
};

// Hands over each line of a data file that has the mandatory columns. False when the file is missing.
bool ReadParameterFile(std::string_view name, int mandatoryColumns,
                       const std::function<void(const ParameterLine&)>& take,
                       std::size_t lineCapacity = DefaultLineCapacity);

// Names the records from a file of "number,name" lines in the current language's folder.
void ReadNamesFile(std::string_view fileName, const std::function<void(int, std::string_view)>& name);

}  // namespace vanteris
