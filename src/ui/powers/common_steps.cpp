/*
 * Provides the steps that many powers share: picking a target, recording it in the action, playing
 * a sound and testing simple conditions. Target looks up the aim that fits the current screen,
 * runs its check and, once confirmed, has WriteTarget copy CibleConfirmee into the action.
 * Verdicts become a Then through After, where whatever is neither confirmed nor cancelled waits.
 */
#include <algorithm>

#include "base/files.h"
#include "engine/sound/sound.h"
#include "state/partie.h"
#include "state/selection.h"
#include "ui/ankh_items.h"
#include "ui/powers/steps.h"
#include "ui/screen_state.h"

namespace vanteris::steps {
namespace {

// Its sound serves every power that has neither a machine nor a sound.
constexpr int DefaultSoundPower = PouvPermCible90;

Verdict Run(Check check) {
    const Ident kinds = pMemPouvoir ? pMemPouvoir->pLIdCibles : Ident{};
    switch (check) {
        case Check::OkOnly: return ifnCibleConfirme();
        case Check::Bubble: return ifnCibleBulle(kinds);
        case Check::Node: return ifnCibleNode(kinds);
        case Check::Population: return ifnCiblePop(kinds);
        case Check::City: return ifnCibleVille();
        case Check::Inhabitant: return ifnCibleHabitant();
        // A check without a case of its own passes at once.
        default: return Verdict::Confirmed;
    }
}

}  // namespace

Then After(Verdict verdict) {
    if (verdict == Verdict::Confirmed) return Then::Next;
    return verdict == Verdict::Cancelled ? Then::Cancel : Then::Wait;
}

// For a step that has nothing to check on this screen: the player can still cancel from the Ankh.
Then Linger() { return iChoixAnkh == AnkhCancel ? Then::Cancel : Then::Wait; }

void WriteTarget(Action& action, int kind) {
    action.iTypeCible = kind;
    if (kind == CibleDieu) action.iIdDieuCible = iIdDieuCible;
    if (kind < CibleBulle || kind == CibleMonde) return;
    // The kinds above the inhabitant are parts of a city's people.
    const int level = kind > CibleHabitant ? CibleVille : kind;
    // Each level is written along with those around it, which relies on the kinds rising from
    // bubble to inhabitant. A population target sets bubble, node and population, and leaves the
    // city id as it was.
    action.iIdBulleCible = CibleConfirmee.iIdBulle;
    if (level >= CibleNode) action.iIdNodeCible = CibleConfirmee.iIdNode;
    if (level >= CiblePop) action.iIdPopCible = CibleConfirmee.iIdPop;
    if (level >= CibleVille) action.iIdVilleCible = CibleConfirmee.iIdVille;
    if (level == CibleHabitant) action.iIdEngendreCible = iCibleHabitant;
}

// The first match wins and an empty screen list fits everywhere, so such an aim belongs last. The
// pointer leads into the machine's own aims.
const Aim* AimHere(const Machine& machine) {
    for (const Aim& aim : machine.aims) {
        if (aim.screens.empty() || std::ranges::count(aim.screens, cInter) > 0) return &aim;
    }
    return nullptr;
}

Then Target(const Use& use) {
    const Aim* aim = AimHere(use.machine);
    if (!aim) return Linger();
    const Verdict verdict = Run(aim->check);
    // An aim of NoKind is confirmed without touching the action's target.
    if (verdict == Verdict::Confirmed && aim->kind != NoKind) WriteTarget(use.action, aim->kind);
    return After(verdict);
}

Then Pass(const Use&) { return Then::Next; }

Then Refuse(const Use&) { return Then::Cancel; }

Then Sound(const Use& use) {
    PlayPowerSound(use.action.iIdPouvoir);
    return Then::Next;
}

Then SoundOrDefault(const Use& use) {
    const int power = use.action.iIdPouvoir;
    PlayPowerSound(FileExists(DataPath(PowerSoundName(power))) ? power : DefaultSoundPower);
    return Then::Next;
}

Then GiveRank(const Use& use) {
    use.action.iParam1 = use.user.cRang;
    return Then::Next;
}

Then RequirePlanet(const Use&) {
    return pMemNode && pMemNode->cClasseNode == NodePlanete ? Then::Next : Then::Wait;
}

Then ShowFaith(const Use&) {
    bCouleursFoi = true;
    return Then::Next;
}

}  // namespace vanteris::steps
