/*
 * Repeats the screen's text input, with the same proposal each time, until it returns something.
 */
#include "screens/common/name_prompt.h"

#include "ui/ecran.h"

namespace vanteris {

std::string PromptName(Ecran& screen, int size, Point at, std::string_view proposed, int colour) {
    std::string name;
    while (name.empty()) name = screen.InputText(size, at, proposed, CentredText(Font::Large, colour));
    return name;
}

}  // namespace vanteris
