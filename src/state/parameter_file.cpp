/*
 * Reads comma-separated data files and passes each line with enough columns to a callback; names
 * files go through the same reader with two mandatory columns.
 */
#include "state/parameter_file.h"

#include "base/settings.h"
#include "base/warnings.h"

namespace vanteris {

// Each character uses up a number, whether it is '1' or not: "0101" gives 1 and 3 counted from 0,
// or 2 and 4 counted from 1.
Ident ParameterLine::Bits(int column, int first) const {
    Ident ids;
    int id = first;
    for (char bit : Text(column)) {
        if (bit == '1') ids.Add(id);
        ++id;
    }
    return ids;
}

bool ReadParameterFile(std::string_view name, int mandatoryColumns,
                       const std::function<void(const ParameterLine&)>& take, std::size_t lineCapacity) {
    const auto lines = FileReadDataLines(name, lineCapacity);
    if (!lines) {
        ReportMissingFile(name);
        return false;
    }
    for (const std::string& text : *lines) {
        // `line` only views `text`, so `take` must copy whatever it keeps.
        const ParameterLine line(text);
        if (line.Count() >= mandatoryColumns) take(line);
    }
    return true;
}

void ReadNamesFile(std::string_view fileName, const std::function<void(int, std::string_view)>& name) {
    ReadParameterFile(Format("LOCAL\\L%d\\%s", cLangue, fileName), 2, [&](const ParameterLine& line) {
        if (const int number = line.Number(1); number != 0) name(number, line.Text(2));
    });
}

}  // namespace vanteris
