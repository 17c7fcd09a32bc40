/*
 * Bakes translated texts and number tables from small sources and compares the exact output or the
 * exact fault. Translations writes its sources once for each language and asks for the French
 * result, and Tables puts one table through Make. Expected texts are in Windows-1252, hence
 * escapes such as \xFB for û.
 */
#include <gmock/gmock.h>

#include "bake/workshop.h"

namespace vanteris::bake {
namespace {

using testing::HasSubstr;

class Translations : public Workshop {
protected:
    // An entry found in one language alone is a fault, so most tests give both the same text.
    void InBoth(const std::string& name, std::string_view text) {
        Source("en/" + name, text);
        Source("fr/" + name, text);
    }
    std::string French(const std::string& kind) const {
        return std::string(AsText(Make(kind + " out\n languages = en fr\n language = fr\n of = races\n")));
    }
};

TEST_F(Translations, MergeFromAnyNumberOfFiles) {
    InBoth("a.txt", "# Note\n3 = [Coût ]\nrace 10 = B\nIN000102 = &mG1000101; && co\n");
    InBoth(
        "more/b.txt",
        "1 = a = b\nrace 2 = A\npower 2 = P\n\nG1000101 =\n  Title\n\n  one \\\n  &D_NOM;\n\nIN000101 = x\n");
    // Missing numbers below the highest become empty lines, the brackets protect the space at the
    // end, and only the first equals sign divides 1 = a = b.
    EXPECT_EQ(French("strings"), "0|\r\n1|a = b\r\n2|\r\n3|Co\xFBt \r\n");
    EXPECT_EQ(French("names"), "2,A\r\n10,B\r\n");
    // Messages are sorted by their code across files. Each line break inside one becomes &\n; and
    // a blank line adds another, while a backslash at the end joins two lines without a break.
    EXPECT_EQ(
        French("messages"),
        "|G1000101|Title&\\n;&\\n;one &D_NOM;\xA7\r\n|IN000101|x\xA7\r\n|IN000102|&mG1000101; && co\xA7\r\n");
}

TEST_F(Translations, FaultsNameTheirFileAndLine) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"strings", "2 = a\n2 = b", "fr/a.txt:2: 2 is already defined at fr/a.txt:1"},
        {"strings", "\n2 = cœur", "fr/a.txt:2: the fonts have no glyph for œ"},
        {"strings", "2 = a|b", "fr/a.txt:1: the fonts have no glyph for |"},
        {"strings", "2 = a\n b", "fr/a.txt:2: only a message"},
        {"strings", "501 = a", "fr/a.txt:1: the last string"},
        {"strings", "2 =", "fr/a.txt:1: 2 has no text"},
        {"strings", "IN0001 = a", "fr/a.txt:1: expected"},
        {"names", "race 1 = " + std::string(50, 'a'), "fr/a.txt:1: longer than 49"},
        {"names", "race 1 = a, b", "fr/a.txt:1: a name cannot"},
        {"messages", "IN000101 = a\n &d_name;", "fr/a.txt:2: unknown variable"},
        {"messages", "IN000101 = &mIN000201;", "fr/a.txt:1: unknown variable"},
        {"messages", "IN000101 = a\n " + std::string(1700, 'a'), "fr/a.txt:2: IN000101 is too long"},
        {"messages", "IN000101 = a & b", "fr/a.txt:1: a variable lacks"},
        {"messages", "IN000101 = a\nIN000102 = &mIN000101;", "fr/a.txt:2: IN000102 includes itself"},
    };
    for (const auto& [kind, source, fault] : cases) {
        // Overwrites the file of the case before, so no entry is left to cause a second fault.
        InBoth("a.txt", source);
        EXPECT_THAT(FaultOf([&, kind = kind] { French(kind); }), HasSubstr(fault));
    }
    InBoth("a.txt", "1 = a");
    Source("en/b.txt", "\n7 = b");
    EXPECT_EQ(FaultOf([&] { French("strings"); }), "en/b.txt:2: 7 is missing in fr");
}

TEST_F(Translations, HoldAtMost999Messages) {
    std::string source;
    // Adding 100000 keeps the number at six digits, from AB100001 to AB100999.
    for (int i = 1; i <= 999; ++i) source += "AB" + std::to_string(100000 + i) + " = a\n";
    InBoth("a.txt", source);
    EXPECT_EQ(FaultOf([&] { French("messages"); }), "no fault");
    InBoth("b.txt", "ZZ000101 = a");
    EXPECT_THAT(FaultOf([&] { French("messages"); }), HasSubstr("1000 messages"));
}

TEST_F(Translations, ANewFileIsNoticed) {
    Source("text.bake", "strings text.txt\n languages = en\n language = en\n");
    Source("en/a.txt", "0 = a");
    Bake(options_);
    Source("en/b.txt", "1 = b");
    // The first bake never read b.txt, so comparing only the files it did read would wrongly reuse
    // the cached result.
    Bake(options_);
    EXPECT_EQ(Baked("text.txt"), "0|a\r\n1|b\r\n");
}

class Tables : public Workshop {
protected:
    std::string From(const std::string& source) {
        Source("t.table", source);
        return std::string(AsText(Make("table out\n source = t.table\n")));
    }

    const std::string columns_ =
        "column n number 0..9\ncolumn price number = 5\ncolumn needs set =\ncolumn keys set1 =\n";
};

TEST_F(Tables, WriteNamedCellsInTheOrderOfTheColumns) {
    // The name last belongs to row 3 and is used before that row appears. Sets are written from
    // the left: needs counts from 0, so 0 and 3 give 1001, and keys counts from 1, so 1, 2 and 4
    // give 1101. The with line changes the default price for the rows after it.
    EXPECT_EQ(From(columns_ + "let low=1..2\nrow 1 needs=last,0\n keys=low,4\nwith price=-7\nrow 2\n"
                              "row 3 last price=8\n"),
              "1,5,1001,1101\r\n2,-7,0,0\r\n3,8,0,0\r\n");
    EXPECT_EQ(From("column a each\ncolumn id text\ncolumn b each\nrow 1..2 id=X b=7,9"),
              "1,X,7\r\n1,X,9\r\n2,X,7\r\n2,X,9\r\n");
    // A mask adds up powers of two: 1 + 4 + 8 = 13.
    EXPECT_EQ(From("column a mask\nrow 0,2..3"), "13\r\n");
}

TEST_F(Tables, FaultsNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"row 10", "t.table:5: n cannot be 10"},
        {"row 1 keys=0", "t.table:5: keys cannot be 0"},
        {"row 1\n cost=1", "t.table:6: no column cost"},
        {"row 1 needs=it", "t.table:5: unknown name it"},
        {"row 1 price=1,2", "t.table:5: price takes one number"},
        {"row 1\nrow 1 price=2", "t.table:6: the row is defined twice"},
        {"column id text\nrow 1", "t.table:6: the row lacks id"},
        {"let a=a\nrow a", "t.table:5: a name stands for itself"},
    };
    for (const auto& [rows, fault] : cases)
        EXPECT_EQ(FaultOf([&, rows = rows] { From(columns_ + rows); }), fault);
}

}  // namespace
}  // namespace vanteris::bake
