#include "screens/common/globe_picker.h"

#include "screens/common/title.h"
#include "ui/ui_text.h"

namespace vanteris {

void AddPickerTitle(Ecran& screen, UiString title) {
    const Title heading(screen, UiText(title), {320, 20}, Font::Large);
}

GlobePicker::GlobePicker(Node& shown, UiString heading) : node(&shown), globe(shown) {
    SetBackground(GlobeStill);
    AddPickerTitle(*this, heading);
    orbs.Show({OrbRight, OrbLeft});
}

// Dimming the whole picture would leave a ghost of the clouds around the turning globe.
void GlobePicker::DimSky() {
    BackBuffer = BackgroundBuffer;
    DimBackground();
}

void GlobePicker::OnFrame() {
    if (PressRepeats(turnStep) && node) node->dAzim += orbs.Turn(OrbRight, OrbLeft);
}

void GlobePicker::Refresh() {
    globe.Invalidate();
    Update();
    globe.Draw();
    PaintOnGlobe();
    Draw();
}

}  // namespace vanteris
