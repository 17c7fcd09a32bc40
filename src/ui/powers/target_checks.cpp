/*
 * Judges, frame by frame, whether the current selection suits a power, and turns the Ankh's answer
 * into a verdict. For bubbles, nodes and populations, a table pairs each kind with an owner and
 * two hints; IsValid picks the hint and the result from it, and cities and inhabitants are judged
 * by number alone. Conclude then reads the answer and, on a confirmation, copies the selection
 * into CibleConfirmee and iCibleHabitant for the steps that follow.
 */
#include "ui/powers/target_checks.h"

#include <span>

#include "state/partie.h"
#include "state/selection.h"
#include "ui/ankh_items.h"
#include "ui/city_scene.h"
#include "ui/power_use.h"
#include "ui/screen_state.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

enum class Owner { Anyone, Player, Other };

struct KindHints {
    int kind;
    Owner owner;
    UiString pick;
    UiString confirm;
};

// In the order in which they give the hint to pick.
constexpr KindHints BubbleKinds[] = {
    {CibleBulle, Owner::Anyone, TxtPickBubble, TxtConfirmBubble},
    {CibleBulleEtrangere, Owner::Other, TxtPickForeignBubble, TxtConfirmForeignBubble},
    {CibleBullePropre, Owner::Player, TxtPickOwnBubble, TxtConfirmOwnBubble},
};
// The order counts twice: the first allowed row gives the hint to pick, the last one that fits the
// owner gives the hint to confirm. If CibleNodePropre and CibleSpherePropre are both allowed, the
// player reads TxtPickOwnNode first, and TxtConfirmOwnSphereNode on a node of their own.
constexpr KindHints NodeKinds[] = {
    {CibleNode, Owner::Anyone, TxtPickNode, TxtConfirmNode},
    {CibleNodeEtranger, Owner::Other, TxtPickForeignNode, TxtConfirmForeignNode},
    {CibleSphereEtrangere, Owner::Other, TxtPickForeignSphereNode, TxtConfirmForeignSphereNode},
    {CiblePlanEtranger, Owner::Other, TxtPickForeignFlatNode, TxtConfirmForeignFlatNode},
    {CibleNodePropre, Owner::Player, TxtPickOwnNode, TxtConfirmOwnNode},
    {CibleSpherePropre, Owner::Player, TxtPickOwnSphereNode, TxtConfirmOwnSphereNode},
    {CiblePlanPropre, Owner::Player, TxtPickOwnFlatNode, TxtConfirmOwnFlatNode},
};
constexpr KindHints PopKinds[] = {
    {CiblePop, Owner::Anyone, TxtPickPopulation, TxtConfirmPopulation},
    {CiblePopEtrangere, Owner::Other, TxtPickForeignPopulation, TxtConfirmForeignPopulation},
    {CiblePopPropre, Owner::Player, TxtPickOwnPopulation, TxtConfirmOwnPopulation},
};

// The kind that accepts any owner, or else the last that accepts this one.
const KindHints* Accepting(const Site& target, const Ident& kinds, std::span<const KindHints> table) {
    // Without a current god, each target counts as belonging to another.
    const Owner owner = pMemDieu && target.iIdDieu == pMemDieu->iIdent ? Owner::Player : Owner::Other;
    const KindHints* accepting = nullptr;
    for (const KindHints& row : table) {
        if (!kinds.Contains(row.kind)) continue;
        if (row.owner == Owner::Anyone) return &row;
        if (row.owner == owner) accepting = &row;
    }
    return accepting;
}

// Also sets the hint.
bool IsValid(const Site* target, const Ident& kinds, std::span<const KindHints> table) {
    if (const KindHints* row = target ? Accepting(*target, kinds, table) : nullptr) {
        pszAideCible = UiText(row->confirm);
        return true;
    }
    // If the power allows no kind of this table, the previous hint stays.
    for (const KindHints& row : table) {
        if (!kinds.Contains(row.kind)) continue;
        pszAideCible = UiText(row.pick);
        break;
    }
    return false;
}

// A confirming OK is reset so that one press cannot also answer the next check.
Verdict ReadAnswer(bool valid) {
    if (iChoixAnkh == AnkhCancel) return Verdict::Cancelled;
    if (iChoixAnkh != AnkhOk || !valid) return Verdict::Waiting;
    iChoixAnkh = ChoixAnkhAucun;
    return Verdict::Confirmed;
}

// The comparisons rely on the TypeCible values rising from bubble to inhabitant. For CiblePop, the
// bubble, node and population are written, and the city and inhabitant keep their old values. The
// hint must be set before this call, because a confirmation clears it.
Verdict Conclude(bool valid, TypeCible level) {
    const Verdict verdict = ReadAnswer(valid);
    if (verdict != Verdict::Confirmed) return verdict;
    CibleConfirmee.iIdBulle = iSelBulle;
    if (level >= CibleNode) CibleConfirmee.iIdNode = iSelNode;
    if (level >= CiblePop) CibleConfirmee.iIdPop = iSelPop;
    if (level >= CibleVille) CibleConfirmee.iIdVille = iSelVille;
    if (level >= CibleHabitant) iCibleHabitant = iSelHabitant;
    pszAideCible.clear();
    return verdict;
}

// Nodes in the nursery belong to no bubble, so they are looked up in the current god's own list.
const Node* SelectedNode() {
    if (iSelNode <= 0) return nullptr;
    if (iSelBulle == BulleNursery) return pMemDieu ? pMemDieu->pLNursery.Find(iSelNode) : nullptr;
    return iSelBulle > 0 && pMemBulle ? pMemBulle->pLNodes.Find(iSelNode) : nullptr;
}

}  // namespace

Verdict ifnCibleBulle(const Ident& kinds) {
    const Bulle* bubble = iSelBulle > 0 ? PartieEnCours.pLBulles.Find(iSelBulle) : nullptr;
    return Conclude(IsValid(bubble, kinds, BubbleKinds), CibleBulle);
}

Verdict ifnCibleNode(const Ident& kinds) {
    const Node* node = SelectedNode();
    // A central node is treated as no selection, so the hint to pick stays up and OK does nothing.
    if (node && node->cClasseNode == NodeCentre) node = nullptr;
    return Conclude(IsValid(node, kinds, NodeKinds), CibleNode);
}

Verdict ifnCiblePop(const Ident& kinds) {
    const Pop* pop = iSelPop > 0 && pMemNode ? pMemNode->pLPop.Find(iSelPop) : nullptr;
    return Conclude(IsValid(pop, kinds, PopKinds), CiblePop);
}

Verdict ifnCibleVille() {
    // VilleAncre is accepted by name, whatever its sign.
    const bool valid = iSelVille > 0 || iSelVille == VilleAncre;
    pszAideCible = UiText(valid ? TxtConfirmCity : TxtPickCity);
    return Conclude(valid, CibleVille);
}

Verdict ifnCibleHabitant() {
    const bool valid = iSelHabitant > 0;
    pszAideCible = UiText(valid ? TxtConfirmInhabitant : TxtPickInhabitant);
    return Conclude(valid, CibleHabitant);
}

// Goes past Conclude, so an OK changes neither the confirmed target nor the hint.
Verdict ifnCibleConfirme() {
    pszAideCible = UiText(TxtConfirmPower);
    return ReadAnswer(true);
}

Verdict ifnCiblePouvPerm() {
    pszAideCible = UiText(TxtPickPermanentPower);
    if (iChoixAnkh == AnkhCancel) return Verdict::Cancelled;
    return iPouvPermChoisi > 0 ? Verdict::Confirmed : Verdict::Waiting;
}

}  // namespace vanteris
