// What the interface asks of the shipped texts, in every language.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "app/screen_table.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/paths.h"
#include "rules/messages/texts.h"
#include "support/game_folder.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// A line such as `TxtDay = 10,  // days to 14` gives the name TxtDay, first 10 and last 14.
struct Enumerator {
    std::string name;
    int first;
    int last;  // of the run that it starts, as its comment gives it
};

// An enumeration cannot be walked, so its source is read.
std::vector<Enumerator> ReadEnumerators(std::string_view header, std::string_view prefix) {
    // Group 3 is matched only when the comment ends in "to" and a number. Any other comment, or
    // none, is accepted and leaves it unmatched.
    const std::regex form(R"(\s*(\w+) = (\d+),(?:\s*//.* to (\d+)|\s*//.*)?)");
    std::ifstream source(Format("%s/../../src/%s", platform::ExecutableFolder(), header));
    std::vector<Enumerator> found;
    for (std::string line; std::getline(source, line);) {
        if (!Trim(line).starts_with(prefix)) continue;
        if (std::smatch parts; std::regex_match(line, parts, form)) {
            // Without group 3 the run is a single number, so last equals first.
            found.push_back({parts[1], std::stoi(parts[2]), std::stoi(parts[parts[3].matched ? 3 : 2])});
        } else {
            // A line with the prefix but another form, such as one without an explicit number,
            // fails the test instead of going unchecked.
            ADD_FAILURE() << "not understood: " << line;
        }
    }
    // An empty list, as from a file that did not open, would let the callers' loops pass without
    // checking anything.
    EXPECT_FALSE(found.empty()) << header;
    return found;
}

class ShippedInterface : public testing::TestWithParam<int> {
protected:
    ShippedInterface() {
        folder.UseShippedData();
        // Set before the texts are loaded, so that they load under the language being tested.
        cLangue = GetParam();
        fnLibereTextesMsg();
        EXPECT_TRUE(ifnChargeTextesMsg());
        LoadUiText();
    }
    ~ShippedInterface() override {
        // The language and the texts are global, so they are put back for the tests that follow.
        cLangue = 0;
        fnLibereTextesMsg();
        FreeUiText();
    }

    test::GameFolder folder;
};

// The range leaves out its end, so the languages are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShippedInterface, testing::Range(0, 3));

TEST_P(ShippedInterface, HelpsOnEveryScreen) {
    // Screen 12, for instance, needs the message HEC01201. The opening splash is the one screen
    // excused.
    for (const ScreenEntry& screen : ScreenTable())
        EXPECT_TRUE(screen.number == OpeningSplash || HasMessageText(Format("HEC%03d01", screen.number)))
            << screen.number;
}

TEST_P(ShippedInterface, HasEveryStringThatTheCodeNames) {
    for (const auto& [name, first, last] : ReadEnumerators("ui/ui_strings.h", "Txt")) {
        if (first == TxtFirstAnkhItem) continue;  // its run has gaps
        for (int number = first; number <= last; ++number)
            EXPECT_NE(UiText(number), "") << name << ": " << number;
    }
}

// Covers the run that the test above skips, by the numbers that are really in use: item 7 needs
// the string TxtFirstAnkhItem + 7 and the message HIC00701.
TEST_P(ShippedInterface, NamesAndExplainsEveryAnkhItem) {
    for (const Enumerator& item : ReadEnumerators("ui/ankh_items.h", "Ankh")) {
        EXPECT_NE(UiText(TxtFirstAnkhItem + item.first), "") << item.name;
        EXPECT_TRUE(HasMessageText(Format("HIC%03d01", item.first))) << item.name;
    }
}

}  // namespace
}  // namespace vanteris
