/*
 * Restores a god's selection and screen, and walks back through the stack of visited screens. The
 * god's record holds saved numbers; they are copied into the globals, then the `pMem...` handles
 * are found again from bubble down to node, population and city. Where a place is missing, its
 * number is reset and `cInterSuivant` moves to a screen that can still be shown.
 * `fnRestaureSelectionDieu` does the full restore and also sets `cInter`; `ifnRelitSelectionDieu`
 * only refreshes the selection and the next screen.
 */
#include "state/screen_history.h"

#include "state/partie.h"
#include "state/power_availability.h"
#include "state/power_ids.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// Changes the next screen only if it is `from`, so calls can be chained for several screens.
void FallBack(Inter from, Inter to) {
    if (cInterSuivant == from) cInterSuivant = to;
}

// A selection number of 0 or less selects nothing.
template <class T>
T* Selected(int number, RecordList<T>& list) {
    return number > 0 ? list.Find(number) : nullptr;
}

// From the top down, drops what no longer exists and leaves the screen that showed it.
void FindSelectedPlaces() {
    // Relies on `TakeSelectionFrom` having nulled the handles: the early returns leave the lower
    // ones untouched.
    pMemBulle = Selected(iSelBulle, PartieEnCours.pLBulles);
    if (!pMemBulle) {
        iSelBulle = iSelNode = iSelPop = iSelVille = -1;
        if (cInterSuivant != InterMultivers) cInterSuivant = InterHautLieu;
        return;
    }
    pMemNode = Selected(iSelNode, pMemBulle->pLNodes);
    if (!pMemNode) {
        iSelNode = iSelPop = iSelVille = -1;
        FallBack(InterNode, InterBulleSphere);
        return;
    }
    if (iSelPop <= 0) return;
    if (iSelVille > 0) pMemPop = Selected(iSelPop, pMemNode->pLPop);
    if (!pMemPop) {
        iSelPop = iSelVille = -1;
        return;
    }
    pMemVille = Selected(iSelVille, pMemPop->pLVilles);
    if (!pMemVille) {
        iSelVille = -1;
        FallBack(InterVille, InterNode);
    }
}

// Points `record` at the selected one unless it is missing or `gone`, and then forgets its number.
template <class T>
bool Refind(Handle<T>& record, int& number, RecordList<T>& list, int T::*gone = nullptr) {
    record = list.Find(number);
    // `gone` names the flag that marks a destroyed or dead record still in its list. Without it,
    // being in the list is enough.
    if (record && gone && (*record).*gone) record = nullptr;
    if (!record) number = -1;
    return record != nullptr;
}

// The conditions do the work: a `Refind` sets its handle, and the next level is tried only once
// the one above is found, so the parent is never null when its list is read.
void RefindInBubble(const Dieu& dieu) {
    if (!Refind(pMemBulle, iSelBulle, PartieEnCours.pLBulles, &Bulle::bDetruite)) {
        // The view of the multiverse is open only to a god that knows `PouvVueUnivers`.
        const Inter above = ifnDieuConnaitPouv(dieu, PouvVueUnivers) ? InterMultivers : InterHautLieu;
        for (const Inter inside : {InterBulleSphere, InterNode, InterVille, InterBullePlan})
            FallBack(inside, above);
    } else if (iSelNode <= 0 || !Refind(pMemNode, iSelNode, pMemBulle->pLNodes, &Node::bDetruit)) {
        cInterSuivant = InterBulleSphere;
    } else if (iSelPop <= 0) {
        return;
    } else if (!Refind(pMemPop, iSelPop, pMemNode->pLPop, &Pop::bMorte)) {
        FallBack(InterVue10, InterNode);
        FallBack(InterCulte, InterNode);
    } else if (iSelVille <= 0 || !Refind(pMemVille, iSelVille, pMemPop->pLVilles, &Ville::bDetruite)) {
        FallBack(InterVille, InterNode);
    }
}

// Nursery nodes hang directly from the god, so no bubble is looked up. True means that whatever
// was selected still exists; having no population or city selected is no failure.
bool RefindInNursery(Dieu& dieu) {
    if (!Refind(pMemNode, iSelNode, dieu.pLNursery)) return false;
    if (iSelPop <= 0) return true;
    if (!Refind(pMemPop, iSelPop, pMemNode->pLPop)) return false;
    return iSelVille <= 0 || Refind(pMemVille, iSelVille, pMemPop->pLVilles);
}

// Everything but the selected race.
void TakeSelectionFrom(const Dieu& dieu) {
    iSelBulle = dieu.iSelBulle;
    iSelNode = dieu.iSelNode;
    iSelPop = dieu.iSelPop;
    iSelVille = dieu.iSelVille;
    cInterSuivant = dieu.cInter;
    cCptInter = dieu.cCptInter;
    acPileInter = dieu.acPileInter;
    // Old handles must not outlive the numbers they matched, since the searches that follow may
    // stop early.
    pMemBulle = nullptr;
    pMemNode = nullptr;
    pMemPop = nullptr;
    pMemVille = nullptr;
}

}  // namespace

bool ifnEstInterMonde(int screen) {
    return (screen >= InterMultivers && screen <= InterAnneauBulles) || screen == InterBullePlan ||
           screen == InterSommeil;
}

bool EstInterFinTour(int screen) { return screen >= InterFinTour && screen <= InterFinTourClient; }

void fnRetourInter() {
    // The bound ends the walk when the stack holds nothing usable. The counter is lowered before
    // the read, so from 4 the first entry tried is that of 3. The current screen and entries of 0
    // or less are skipped.
    for (std::size_t steps = 0; steps <= acPileInter.size(); ++steps) {
        cInterSuivant = acPileInter[IndexPileInter(--cCptInter)];
        if (cInterSuivant != cInter && cInterSuivant > 0) return;
    }
    cInterSuivant = InterHautLieu;
}

void fnRestaureSelectionDieu() {
    // These defaults stand if the god is not found: nothing selected, main menu next.
    iSelBulle = iSelNode = iSelPop = iSelRace = iSelVille = iPouvoirChoisi = iRaceAffichee = -1;
    cInterSuivant = InterMenuPrincipal;
    cInter = InterAucun;
    fnChargeNomsRaces(PartieEnCours);
    fnChargeNomsPouvoirs(PartieEnCours);

    pMemDieu = ifnRechDieu_Nr(iSelDieu, PartieEnCours.pLDieux);
    if (!pMemDieu) return;
    TakeSelectionFrom(*pMemDieu);
    iSelRace = pMemDieu->iSelRace;
    // Must precede `fnRetourInter`, which would accept any positive entry other than the current
    // screen. Only the running stack is filtered here, not the god's.
    std::ranges::replace_if(
        acPileInter, [](int screen) { return !ifnEstInterMonde(screen); }, InterAucun);

    if (!ifnEstInterMonde(cInterSuivant)) fnRetourInter();
    FindSelectedPlaces();
    // Comes last because `FindSelectedPlaces` may still change the next screen.
    cInter = cInterSuivant;
}

void ifnRelitSelectionDieu() {
    pMemDieu = ifnRechDieu_Nr(iSelDieu, PartieEnCours.pLDieux);
    if (!pMemDieu) return;
    TakeSelectionFrom(*pMemDieu);
    if (iSelBulle > 0) {
        RefindInBubble(*pMemDieu);
    } else if (iSelBulle == BulleNursery && !RefindInNursery(*pMemDieu)) {
        cInterSuivant = InterNurserie;
    }
}

void fnRetireInterFinTour(Dieu& dieu) {
    std::ranges::replace_if(dieu.acPileInter, EstInterFinTour, InterAucun);
}

// Clears both copies, since `TakeSelectionFrom` overwrites the running stack with the god's.
void fnInitPileInter(Dieu& dieu) {
    dieu.acPileInter.fill(InterAucun);
    acPileInter.fill(InterAucun);
}

}  // namespace vanteris
