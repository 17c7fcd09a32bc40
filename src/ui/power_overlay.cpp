#include "ui/power_overlay.h"

#include "engine/dirty_rects.h"
#include "engine/video/video.h"
#include "state/selection.h"
#include "ui/ankh.h"
#include "ui/ecran.h"
#include "ui/power_use.h"

namespace vanteris {

void PowerUseOverlay::BeforeUpdate() {
    if (!PowerInUse()) return;
    AddDirtyRect(AnimRect);
    if (bAnimPouvoir && !animationSeen) ankh.UpdateAnkh();
    animationSeen = bAnimPouvoir;
    if (!hint) hint = screen.AddText({}, HintPlace, HintLook);
    screen.SetText(hint, pszAideCible);
    screen.BringToFront(hint);
}

void PowerUseOverlay::Advance() {
    // A screen that is leaving may still be drawn, but the next step belongs to the screen asked for.
    if (!PowerInUse() || handedOver) return;
    fnGereUtilisationPouvoir();
    handedOver = !PowerInUse() || cInterSuivant != cInter;
    if (handedOver) screen.Leave();
}

void PowerUseOverlay::Reset() {
    screen.RemoveWidget(hint);
    animationSeen = handedOver = false;
}

}  // namespace vanteris
