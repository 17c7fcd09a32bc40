// A parameter file, from a table with named columns (docs/assets.md).

#include <algorithm>
#include <climits>
#include <regex>

#include "bake/recipe.h"
#include "bake/text/statements.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

constexpr std::size_t MaxLineLength = 4999;
// The highest bit that leaves an `int` positive.
constexpr int LastMaskBit = 30;

// By column. The line's text is the value.
using Cells = std::map<std::string, SourceLine>;

// `low` and `high` are both allowed values. `Fields` holds each number to them, before a mask or
// set is put together.
struct Column {
    std::string name;
    std::string kind;
    int low = INT_MIN;
    int high = INT_MAX;
};

// The cells stay text until `Table::File`, so a row may use a name that is defined further down.
struct Row {
    SourceLine head;
    Cells cells;
};

// The result points into `line.text`, so the line must outlive it.
std::smatch Match(const SourceLine& line, const std::regex& form, std::string_view expected) {
    std::smatch match;
    if (!std::regex_match(line.text, match, form)) throw line.Fault(Format("expected %s", expected));
    return match;
}

// Bits 0 and 3 give 1 + 8, "9". No bits give "0", and a repeated bit changes nothing.
std::string Mask(const std::vector<int>& bits) {
    int mask = 0;
    for (int bit : bits) mask |= 1 << bit;
    return std::to_string(mask);
}

// One digit for each possible member from `first` on, up to the highest present. With `first` 1,
// members 2 and 4 set digits 1 and 3: "0101". No members give "0".
std::string BitString(const std::vector<int>& members, int first) {
    std::string bits = "0";
    for (int member : members) {
        const std::size_t bit = member - first;
        bits.resize(std::max(bits.size(), bit + 1), '0');
        bits[bit] = '1';
    }
    return bits;
}

// The constructor takes the statements in order and gathers cells as text; `File` then resolves
// names, checks values and writes the lines. A column must come before any `with` or `row` that
// names it.
class Table {
public:
    explicit Table(const SourceFile& file) {
        for (const Statement& statement : ReadStatements(file)) {
            const SourceLine& head = statement.front();
            if (head.text.starts_with("column ")) {
                AddColumn(head);
            } else if (head.text.starts_with("let ")) {
                AddName(statement);
            } else if (head.text.starts_with("with ")) {
                // Replaces the earlier `with` as a whole. Rows already read keep the cells they
                // got from it.
                shared_ = ReadCells(statement, 1);
            } else if (head.text.starts_with("row ") && !columns_.empty()) {
                AddRow(statement);
            } else {
                throw head.Fault("expected column, let, with or, after the columns, row");
            }
        }
    }

    std::string File() const {
        std::string file;
        std::set<std::string> seen;
        for (const Row& row : rows_) {
            for (const std::string& line : Lines(row)) {
                if (line.size() > MaxLineLength) throw row.head.Fault("the row is too long");
                // Rows are told apart by their first field. If that column is `each`, the whole
                // line counts instead, so a first field may return with other values. It follows
                // that a later `each` column can give several values only if the first column is
                // `each` too, since its lines share their first field.
                const bool isKeyed = columns_.front().kind != "each";
                if (!seen.insert(isKeyed ? line.substr(0, line.find(',')) : line).second) {
                    throw row.head.Fault("the row is defined twice");
                }
                file += line + "\r\n";
            }
        }
        return file;
    }

private:
    void AddColumn(const SourceLine& line) {
        static const std::regex Form(
            R"(column +(\w+) +(number|each|mask|set|set1|text)( +(-?\d+)\.\.(\d*))?( *= *(\S*))?)");
        const std::smatch match = Match(line, Form, "column NAME KIND [LOW..HIGH] [= DEFAULT]");
        Column column{match[1], match[2]};
        // 1 for `set1`, 0 for `set`. These bounds by kind come first, so that a range in the
        // declaration replaces them.
        if (column.kind.starts_with("set")) column.low = column.kind == "set1";
        if (column.kind == "mask") column = {column.name, column.kind, 0, LastMaskBit};
        if (match[4].matched) column.low = LeadingInt(match.str(4));
        // "1.." has no upper end, so `high` keeps the value it had.
        if (match[5].length() > 0) column.high = LeadingInt(match.str(5));
        // An `=` with nothing after it still counts as a default, the empty text.
        if (match[6].matched) defaults_[column.name] = {line.place, match[7]};
        columns_.push_back(column);
    }

    void Define(const std::string& name, const SourceLine& value) {
        // `let` and named rows share these names, and `emplace` leaves an existing one alone, so a
        // clash between the two is caught as well.
        if (!names_.emplace(name, value).second) throw value.Fault(name + " is defined twice");
    }

    void AddName(const Statement& statement) {
        for (const auto& [name, value] : ReadPairs(statement, 1)) Define(name, value);
    }

    // "row", the first column's value, perhaps a name for that value, then the other cells.
    void AddRow(const Statement& statement) {
        const SourceLine& head = statement.front();
        const std::vector<std::string_view> words = Split(head.text, " \t");
        const SourceLine key{head.place, std::string(words[1])};
        // In "row 12 sword cost=5" the third word has no `=`, so `sword` becomes a name for 12 and
        // the cells start at the fourth word.
        const bool isNamed = words.size() > 2 && words[2].find('=') == std::string::npos;
        if (isNamed) Define(std::string(words[2]), key);
        Cells cells = ReadCells(statement, isNamed ? 3 : 2);
        // The order decides which value wins, because `insert` keeps what is there: the key first,
        // then the row's own cells, the latest `with` and the defaults. Only defaults declared
        // above the row reach it.
        cells[columns_.front().name] = key;
        cells.insert(shared_.begin(), shared_.end());
        cells.insert(defaults_.begin(), defaults_.end());
        rows_.push_back({head, cells});
    }

    static Cells ReadPairs(const Statement& statement, int wordsToSkip) {
        Cells pairs;
        for (const SourceLine& line : statement) {
            for (std::string_view word : Split(line.text, " \t")) {
                // The count runs on across the statement's lines, so only its opening words are
                // skipped.
                if (wordsToSkip-- > 0) continue;
                const std::size_t equals = word.find('=');
                if (equals == word.npos) throw line.Fault(Format("expected NAME=VALUE, not %s", word));
                // The value keeps the place of its own line, so a later fault points there and not
                // at the statement's head. Only the first `=` divides: "a=b=c" gives `a` the value
                // "b=c".
                const SourceLine value{line.place, std::string(word.substr(equals + 1))};
                if (!pairs.emplace(word.substr(0, equals), value).second) {
                    throw line.Fault(Format("%s is given twice", word.substr(0, equals)));
                }
            }
        }
        return pairs;
    }

    Cells ReadCells(const Statement& statement, int wordsToSkip) const {
        Cells cells = ReadPairs(statement, wordsToSkip);
        for (const auto& [name, value] : cells) {
            if (std::ranges::count(columns_, name, &Column::name) == 0)
                throw value.Fault("no column " + name);
        }
        return cells;
    }

    // "1,4..6" gives 1, 4, 5, 6. Names are looked up before numbers are tried, and may stand for
    // lists that hold further names. Order and duplicates are kept.
    std::vector<int> Numbers(const SourceLine& value, std::size_t depth = 0) const {
        static const std::regex Range(R"((-?\d+)(\.\.(\d{1,4}))?)");
        // A chain without a loop passes through each name at most once, so its depth cannot exceed
        // the number of names.
        if (depth > names_.size()) throw value.Fault("a name stands for itself");
        std::vector<int> numbers;
        for (std::string_view piece : Split(value.text, ",")) {
            const std::string item(piece);
            std::smatch range;
            if (const auto named = names_.find(item); named != names_.end()) {
                std::ranges::copy(Numbers(named->second, depth + 1), std::back_inserter(numbers));
            } else if (std::regex_match(item, range, Range)) {
                numbers.push_back(LeadingInt(item));
                // The lower end is already in the list, so "5..3" gives just 5.
                while (range[3].matched && numbers.back() < LeadingInt(range.str(3))) {
                    numbers.push_back(numbers.back() + 1);
                }
            } else {
                throw value.Fault("unknown name " + item);
            }
        }
        return numbers;
    }

    // One text, but for a column of kind `each`.
    std::vector<std::string> Fields(const Column& column, const SourceLine& value) const {
        if (column.kind == "text") {
            // A comma would split the text into two fields of the finished line.
            if (value.text.empty() || value.text.find(',') != std::string::npos) {
                throw value.Fault(column.name + " takes one word");
            }
            return {value.text};
        }
        const std::vector<int> numbers = Numbers(value);
        std::vector<std::string> fields;
        for (int number : numbers) {
            if (number < column.low || number > column.high) {
                throw value.Fault(Format("%s cannot be %d", column.name, number));
            }
            fields.push_back(std::to_string(number));
        }
        if (column.kind == "mask") return {Mask(numbers)};
        if (column.kind.starts_with("set")) return {BitString(numbers, column.kind == "set1")};
        if (column.kind == "number" && fields.size() != 1)
            throw value.Fault(column.name + " takes one number");
        // Only `each` gets here with more than one field, and `Lines` makes a line for each of
        // them.
        return fields;
    }

    // Every combination of the columns' fields. An `each` of 1,2, a number 5 and an `each` of 7,8
    // give "1,5,7", "1,5,8", "2,5,7" and "2,5,8".
    std::vector<std::string> Lines(const Row& row) const {
        std::vector<std::string> lines = {""};
        for (const Column& column : columns_) {
            const auto cell = row.cells.find(column.name);
            if (cell == row.cells.end()) throw row.head.Fault("the row lacks " + column.name);
            const std::vector<std::string> fields = Fields(column, cell->second);
            std::vector<std::string> longer;
            for (const std::string& line : lines) {
                // No field is ever empty, so an empty line means the first column, which takes no
                // comma before it.
                for (const std::string& field : fields)
                    longer.push_back(line.empty() ? field : line + ',' + field);
            }
            lines = std::move(longer);
        }
        return lines;
    }

    // Their order is the order of the fields in a line, and the first one holds the key.
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    Cells defaults_;
    Cells shared_;  // The latest `with`.
    Cells names_;
};

// The first fault throws from here, so a table is baked whole or not at all.
Bytes BakeTable(const Recipe& recipe) {
    const std::string file = Table(recipe.Read(recipe.Get("source").Text())).File();
    return {file.begin(), file.end()};
}

const Generator table("table", BakeTable);

}  // namespace
}  // namespace vanteris::bake
