/*
 * Carries powers that need a second target or an answer from another screen. Since CibleConfirmee
 * serves for each choice in turn, a step notes the first one in the action's iParam fields before
 * the next is made. What a field holds depends on the power: iParam1 is the first bubble in a
 * merge but a percentage is in iParam4 for a migration. Questions come in pairs: one step requests
 * a screen through Ask, and a later one takes its answer.
 */
#include <algorithm>

#include "base/saturate.h"
#include "base/sphere_geometry.h"
#include "state/partie.h"
#include "state/selection.h"
#include "ui/ankh_items.h"
#include "ui/power_use.h"
#include "ui/powers/steps.h"
#include "ui/screen_state.h"

namespace vanteris::steps {
namespace {

// The screen answers through `iChoixAnkh`.
Then Ask(Inter screen) {
    cInterSuivant = screen;
    // Cleared so that an earlier answer is not taken for the one the new screen will give.
    iChoixAnkh = ChoixAnkhAucun;
    return Then::Next;
}

Then AwaitOneOf(std::initializer_list<Inter> screens) {
    return std::ranges::count(screens, cInter) > 0 ? Then::Next : Linger();
}

// Doubles the degrees to keep half of one in an integer: a right angle, Pi / 2, becomes 180.
int InHalfDegrees(double radians) { return Saturate(radians * 360 / Pi); }

}  // namespace

// Moving a node

Then GoToNodeSheet(const Use&) {
    if (cInter != InterNode) cInterSuivant = InterNode;
    return Then::Next;
}

Then AwaitAnchor(const Use&) { return pMemNode && pMemNode->cAncre == 0 ? Then::Next : Linger(); }

Then TakeAnchor(const Use& use) {
    if (!pMemNode) return Then::Cancel;
    use.action.iParam1 = pMemNode->iAncreX;
    use.action.iParam2 = pMemNode->iAncreY;
    return Then::Next;
}

// Permanent powers

Then ChoosePermanentPower(const Use& use) {
    const Verdict verdict = ifnCiblePouvPerm();
    if (verdict == Verdict::Confirmed) use.action.iParam1 = iPouvPermChoisi;
    return After(verdict);
}

Then NoteShieldOwner(const Use& use) {
    const Lieu target = TrouveCible(use.partie, use.action);
    const Site* site = target.bulle;
    if (use.action.iTypeCible == CibleNode) site = target.node;
    const PouvPerm* shield = site ? ifnRechPouvPerm_Nr(PouvBouclier, site->pLPouvPerm) : nullptr;
    // The owner is -1 both when there is no shield and when the target is not found.
    use.action.iParam2 = shield ? shield->iIdDieu : -1;
    return Then::Next;
}

// Merging two bubbles

Then NoteFirstBubble(const Use& use) {
    // Taking the id out leaves no confirmed bubble behind, so the second choice starts empty.
    use.action.iParam1 = std::exchange(CibleConfirmee.iIdBulle, -1);
    return Then::Next;
}

Then SecondBubble(const Use& use) {
    const Verdict verdict = ifnCibleBulle({CibleBullePropre});
    if (verdict != Verdict::Confirmed) return After(verdict);
    // A bubble cannot merge with itself: if 7 was noted first, confirming 7 again keeps waiting.
    if (CibleConfirmee.iIdBulle == use.action.iParam1) return Then::Wait;
    WriteTarget(use.action, CibleBulle);
    return Then::Next;
}

// Migrations

Then NoteMigrants(const Use& use) {
    use.action.iParam1 = CibleConfirmee.iIdBulle;
    use.action.iParam2 = CibleConfirmee.iIdNode;
    use.action.iParam3 = CibleConfirmee.iIdPop;
    use.action.iParam18 = 0;
    return Then::Next;
}

Then AskPercentage(const Use&) {
    // NoteMigrants must have run by now, as the origin then survives only in the action. The
    // population id is not cleared.
    CibleConfirmee.iIdBulle = CibleConfirmee.iIdNode = -1;
    return Ask(InterPourcentage);
}

Then TakePercentage(const Use& use) {
    const Verdict verdict = ifnCibleConfirme();
    // A choice of 0 is raised to 1, in the global as well as in the action.
    if (verdict == Verdict::Confirmed) use.action.iParam4 = iPourcentChoisi = std::max(iPourcentChoisi, 1);
    return After(verdict);
}

Then MigrationDestination(const Use& use) {
    const bool own = use.action.iIdPouvoir == PouvMigrationPropre;
    const Verdict verdict = ifnCibleNode({own ? CibleNodePropre : CibleNodeEtranger});
    if (verdict == Verdict::Confirmed) {
        // Only these two ids are written, not the target's kind or population, as WriteTarget
        // would do.
        use.action.iIdBulleCible = CibleConfirmee.iIdBulle;
        use.action.iIdNodeCible = CibleConfirmee.iIdNode;
    }
    return After(verdict);
}

Then AskSpot(const Use&) {
    bNouvellePop = false;
    return Ask(InterFondationVille);
}

// The map units of a flat node are scaled like angles, and the effect scales them back.
Then TakeSpot(const Use& use) {
    use.action.iParam5 = InHalfDegrees(dAzimFondation);
    use.action.iParam6 = InHalfDegrees(dTangFondation);
    return Then::Next;
}

// Copies

Then PlaceCopy(const Use& use) {
    // A temporary node that only receives a place among the bubble's nodes; the action keeps its
    // numbers, not the node.
    Node copy;
    if (pMemBulle) fnPlaceNode(pMemBulle->pLNodes, copy);
    use.action.iParam1 = 1;  // a position is given
    use.action.dParam1 = copy.dAzim;
    use.action.dParam2 = copy.dTang;
    use.action.dParam3 = 0;
    use.action.iParam2 = copy.iRayon;
    use.action.iParam3 = 0;
    return Then::Next;
}

Then AwaitNodeView(const Use&) { return AwaitOneOf({InterBulleSphere, InterNode, InterVille}); }

Then AwaitBubbleView(const Use&) { return AwaitOneOf({InterMultivers, InterBulleSphere, InterBullePlan}); }

// Tunnels

Then NoteTunnelStart(const Use& use) {
    use.action.iParam1 = CibleConfirmee.iIdBulle;
    use.action.iParam2 = CibleConfirmee.iIdNode;
    use.action.iParam3 = CibleConfirmee.iIdPop;
    use.action.iParam4 = CibleConfirmee.iIdVille;
    return Then::Next;
}

Then ForgetTarget(const Use&) {
    // Runs after NoteTunnelStart, which has saved the start that is wiped here.
    CibleConfirmee = {};
    return Then::Next;
}

Then TunnelEnd(const Use& use) {
    const Verdict verdict = ifnCibleVille();
    if (verdict != Verdict::Confirmed) return After(verdict);
    // Both ids must match. From bubble 2, node 5, another city on that node is refused by waiting,
    // while one on node 6 is accepted.
    const bool sameNode =
        CibleConfirmee.iIdBulle == use.action.iParam1 && CibleConfirmee.iIdNode == use.action.iParam2;
    if (sameNode) return Then::Wait;
    WriteTarget(use.action, CibleVille);
    return Then::Next;
}

// Conversions. Their screen writes the two amounts into the action.

Then AskFluxConversion(const Use& use) {
    pszAideCible.clear();
    Action& action = use.action;
    action.cInter = cInter;
    action.iTypeCible = CibleSoi;
    // The god is both the one who acts and the target; the ids below still record where it
    // happened.
    action.iIdDieu = action.iIdDieuCible = use.user.iIdent;
    action.iIdBulleCible = CibleConfirmee.iIdBulle;
    action.iIdNodeCible = CibleConfirmee.iIdNode;
    action.iIdVilleCible = CibleConfirmee.iIdVille;
    iModeConversion = ConversionFluxEssence;
    return Ask(InterConversion);
}

Then AskManaConversion(const Use&) {
    // Only the mode changes here; the action's target and place are left as they stand.
    iModeConversion = ConversionEssenceMana;
    return Ask(InterConversion);
}

// Ask cleared iChoixAnkh, so an OK seen here was given after the question.
Then AwaitConversion(const Use&) { return iChoixAnkh == AnkhOk ? Then::Next : Linger(); }

}  // namespace vanteris::steps
