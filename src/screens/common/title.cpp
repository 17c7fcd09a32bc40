#include "screens/common/title.h"

#include <algorithm>

#include "screens/common/look.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

// The sprite holds the medium font's plates, then the large one's, then the large one's deep plates, each a
// step wider than the last.
constexpr int PlatesPerFont = 14;
constexpr int PlateStep = 40;

int PlateFrame(std::string_view text, Font font, PlateDepth depth) {
    const int width = std::min(TextWidth(text, font) / PlateStep, PlatesPerFont - 1);
    if (font != Font::Large) return width;
    return (depth == PlateDepth::Deep ? 2 * PlatesPerFont : PlatesPerFont) + width;
}

}  // namespace

Title::Title(Ecran& owner, std::string_view text, Point at, Font size, PlateDepth plateDepth)
    : screen(owner),
      font(size),
      depth(plateDepth),
      plates(LoadSprite("INTER\\title.spr")),
      plate(owner.AddImage(plates, PlateFrame(text, font, depth), at)),
      letters(owner.AddText(text, at, CentredText(font, HalfGlow))) {
    screen.SetInteractive(plate, false);
}

void Title::SetText(std::string_view text) {
    screen.SetImage(plate, plates, PlateFrame(text, font, depth));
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
