#include "ui/ui_text.h"

#include <vector>

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/warnings.h"

namespace vanteris {
namespace {

constexpr std::size_t MostUiTexts = 501;

std::vector<std::string> texts;

// A text runs from a bar to the end of its line or to the next bar, which does not start another.
void Parse(std::string_view file) {
    for (std::size_t bar = file.find('|'); bar != file.npos && texts.size() < MostUiTexts;) {
        const std::size_t end = file.find_first_of("|\r\n", bar + 1);
        texts.emplace_back(file.substr(bar + 1, end - bar - 1));
        bar = end == file.npos ? end : file.find('|', end + 1);
    }
}

}  // namespace

void LoadUiText() {
    FreeUiText();
    if (const auto file = FileReadData(Format("LOCAL\\L%d\\text.txt", cLangue))) Parse(AsText(*file));
}

void FreeUiText() { texts.clear(); }

const std::string& UiText(int number) {
    static const std::string none;
    if (number >= 0 && number < std::ssize(texts) && !texts[number].empty()) return texts[number];
    ReportMissingData(Format("interface string %d", number));
    return none;
}

}  // namespace vanteris
