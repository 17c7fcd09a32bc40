/*
 * Supplies the steps that aim, start and play a power's animation, each answering with a Then that
 * says how the use goes on. The starting and playing steps both ask the machine's `where` for
 * screen points, and the functions at the end supply them from the current screen and selection.
 * For the divine flux, the point struck is kept in two globals between the aiming step and the
 * drawing.
 */
#include "base/saturate.h"
#include "state/dieu.h"
#include "state/selection.h"
#include "ui/power_use.h"
#include "ui/powers/animation.h"
#include "ui/powers/steps.h"

namespace vanteris::steps {
namespace {

Then NextOnce(bool ended) { return ended ? Then::Next : Then::Wait; }

void StoreFluxPoint(int x, int y) {
    iXCibleAnim = x;
    iYCibleAnim = y;
}

// The node sheet offers the node's anchor among its cities.
void AimFluxOnNodeSheet(const Use& use) {
    // Needs pMemNode, which AimFlux checks before the call.
    Action& action = use.action;
    if (action.iIdVilleCible != VilleAncre) {
        if (pMemVille) StoreFluxPoint(pMemVille->iCoordx, pMemVille->iCoordy);
        return;
    }
    action.iTypeCible = CibleAncre;
    action.iIdPopCible = action.iIdVilleCible = -1;
    // For rank 3 and an iDegenes of 250, this is 3250.
    action.iParam1 = SatAdd(use.user.cRang * 1000, pMemNode->iDegenes);
    StoreFluxPoint(pMemNode->iAncreX, pMemNode->iAncreY);
}

std::vector<Point> Above(std::vector<Point> points) {
    for (Point& point : points) point = point + FromTheSky;
    return points;
}

}  // namespace

Then StartAnimation(const Use& use) {
    // With no point to draw at, bAnimPouvoir stays unset, and Animate passes at once because it
    // gets an empty list too.
    if (!use.machine.where(use).empty()) fnDebutAnimPouvoir(use.machine.show);
    return Then::Next;
}

Then Animate(const Use& use) { return NextOnce(fnAnimPouvoir(use.machine.where(use))); }

Then AnimateBackward(const Use& use) {
    return NextOnce(fnAnimPouvoir(use.machine.where(use), AnimDirection::Backward));
}

Then StartFilm(const Use& use) {
    OpenPowerFilm(use.machine.show);
    return Then::Next;
}

// Only the city view plays more than the first frame.
Then PlayFilm(const Use&) { return cInter == InterVille ? NextOnce(PlayPowerFilm()) : Then::Apply; }

Then AimAtNoGod(const Use& use) {
    use.action.iTypeCible = CibleDieu;
    use.action.iIdDieuCible = -1;
    return Then::Next;
}

// Unlike the other powers, the flux does not wait on a screen where it has no target.
Then AimFlux(const Use& use) {
    if (!AimHere(use.machine)) return Then::Cancel;
    if (const Then result = Target(use); result != Then::Next) return result;
    if (cInter == InterCombat) {
        // In combat, rank 3 gives 300. SkipNext passes over the step that follows, and no strike
        // point is stored.
        use.action.iParam1 = use.user.cRang * 100;
        return Then::SkipNext;
    }
    // Target has just written the kind, so this reads the choice confirmed in this call.
    if (use.action.iTypeCible == CibleHabitant) return TouchInhabitant(use);
    use.action.cInterCible = cInter;
    if (cInter == InterNode) {
        if (!pMemNode) return Then::Wait;
        AimFluxOnNodeSheet(use);
    }
    return Then::Next;
}

std::vector<Point> ScreenCentre(const Use&) { return {{ScreenWidth / 2, ScreenHeight / 2}}; }

// Empty on other screens, which turns the animation off there without holding up the machine.
std::vector<Point> CityViewCentre(const Use& use) {
    return cInter == InterVille ? ScreenCentre(use) : std::vector<Point>{};
}

std::vector<Point> OnBubble(const Use&) {
    if (!pMemBulle) return {};
    return {{pMemBulle->iAff_x, pMemBulle->iAff_y}};
}

std::vector<Point> OnNode(const Use&) {
    if (!pMemNode) return {};
    return {{pMemNode->iAff_x, pMemNode->iAff_y}};
}

std::vector<Point> AboveFluxTarget(const Use& use) {
    switch (cInter) {
        case InterMultivers: return Above(OnBubble(use));
        case InterBulleSphere:
        case InterBullePlan: return Above(OnNode(use));
        case InterNode:
            // A city's point comes from pMemVille, so without one the stored point may belong to
            // an earlier aim. The anchor needs no city and goes on.
            if (use.action.iTypeCible == CibleVille && !pMemVille) return {};
            [[fallthrough]];
        case InterCulte: return Above({{iXCibleAnim, iYCibleAnim}});
        case InterVille: return AboveInhabitant(use);
        default: return {};
    }
}

}  // namespace vanteris::steps
