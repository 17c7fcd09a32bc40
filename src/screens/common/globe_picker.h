#pragma once

#include "screens/common/globe_view.h"
#include "screens/common/orb_control.h"
#include "ui/ecran.h"
#include "ui/ui_strings.h"

namespace vanteris {

// The heading of a screen on which a spot is picked.
void AddPickerTitle(Ecran& screen, UiString title);

// A screen on which the player picks a spot of a planet, turning it with two orbs.
class GlobePicker : public Ecran {
protected:
    GlobePicker(Node& shown, UiString heading);

    // Darkens the sky behind the globe.
    void DimSky();

    void OnFrame() override;
    void Refresh() override;
    virtual void PaintOnGlobe() {}

    Handle<Node> node;
    GlobeView globe;
    OrbControl orbs{*this};

private:
    Period turnStep{50};
};

}  // namespace vanteris
