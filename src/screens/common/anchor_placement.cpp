/*
 * Runs the screen on which the player clicks a globe to plant an anchor. `Pick` prepares the
 * planet and the view, then stays in `Loop` until a handler calls `Leave`. The handlers report
 * back through the planet's anchor and the `escaped` flag.
 */
#include "screens/common/anchor_placement.h"

#include "screens/common/globe_picker.h"
#include "screens/common/look.h"
#include "screens/common/narration.h"
#include "state/selection.h"

namespace vanteris {
namespace {

class AnchorPicker : public GlobePicker {
public:
    explicit AnchorPicker(Node& planet) : GlobePicker(planet, TxtChooseNodePlace) {}

    bool Pick(const AnchorPlacementLook& look) {
        // Set before the loop, so that every way out without a click on the globe leaves this
        // position.
        SetAnchor({0, -Pi / 2});
        if (look.dimmed) DimSky();
        Refresh();
        if (!look.narration.empty()) Narrate(*this, look.narration);

        marker = AddImage(LoadSprite(SealSprite), SealSparkFrame, {mouseX, mouseY});
        SetInteractive(marker, false);
        ResetInput();
        HideMouseCursor();
        Loop();

        // Reached after Escape too, so the planet changes hands even when the result is false.
        if (node) {
            node->iIdDieu = iSelDieu;
            node->cAncre = 0;
        }
        RemoveAllWidgets();
        HideMouseCursor();
        Refresh();
        return !escaped;
    }

private:
    void SetAnchor(LatLong place) {
        if (!node) return;
        node->dAncreAzim = place.longitude;
        node->dAncreTang = place.latitude;
    }

    void OnCloseRequest() override {}

    void OnEscape() override {
        escaped = true;
        Leave(InterMenuPrincipal);
    }

    void OnEvent() override {
        MoveWidget(marker, {mouseX, mouseY});
        if (lastMessage == platform::MsgRightDoubleClick) return Leave();
        if (lastMessage != platform::MsgLeftDown) return;
        // A click beside the globe gives no place, and the loop goes on.
        if (const std::optional<LatLong> place = globe.ScreenToLatLong({mouseX, mouseY})) {
            SetAnchor(*place);
            Leave();
        }
    }

    WidgetId marker;
    bool escaped = false;
};

}  // namespace

bool PlaceAnchor(Node& node, const AnchorPlacementLook& look) { return AnchorPicker(node).Pick(look); }

}  // namespace vanteris
