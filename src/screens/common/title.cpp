#include "screens/common/title.h"

#include <algorithm>

#include "screens/common/look.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

// The sprite holds the medium font's plates, then the large one's, each a step wider than the last.
constexpr int PlatesPerFont = 14;
constexpr int PlateStep = 40;

int PlateFrame(std::string_view text, Font font) {
    const int width = std::min(TextWidth(text, font) / PlateStep, PlatesPerFont - 1);
    return font == Font::Large ? PlatesPerFont + width : width;
}

}  // namespace

Title::Title(Ecran& owner, std::string_view text, Point at, Font size)
    : screen(owner),
      font(size),
      plates(LoadSprite("INTER\\title.spr")),
      plate(owner.AddImage(plates, PlateFrame(text, font), at)),
      letters(owner.AddText(text, at, CentredText(font, HalfGlow))) {
    screen.SetInteractive(plate, false);
}

void Title::SetText(std::string_view text) {
    screen.SetImage(plate, plates, PlateFrame(text, font));
    screen.SetText(letters, text);
}

void Title::SetColour(int colour) { screen.SetTextColour(letters, colour); }

void Title::SetVisible(bool visible) {
    for (const WidgetId part : {plate, letters}) screen.SetVisible(part, visible);
}

void Title::Remove() {
    screen.RemoveWidget(letters);
    screen.RemoveWidget(plate);
}

}  // namespace vanteris
