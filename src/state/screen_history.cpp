#include "state/screen_history.h"

#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {
namespace {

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
    pMemNode = nullptr;
    pMemPop = nullptr;
    pMemVille = nullptr;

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

}  // namespace

bool ifnEstInterMonde(int screen) {
    return (screen >= InterMultivers && screen <= InterAnneauBulles) || screen == InterBullePlan ||
           screen == InterSommeil;
}

void fnRetourInter() {
    for (std::size_t steps = 0; steps <= acPileInter.size(); ++steps) {
        cInterSuivant = acPileInter[IndexPileInter(--cCptInter)];
        if (cInterSuivant != cInter && cInterSuivant > 0) return;
    }
    cInterSuivant = InterHautLieu;
}

void fnRestaureSelectionDieu() {
    iSelBulle = iSelNode = iSelPop = iSelRace = iSelVille = iPouvoirChoisi = iRaceAffichee = -1;
    cInterSuivant = InterMenuPrincipal;
    cInter = InterAucun;
    fnChargeNomsRaces(PartieEnCours);
    fnChargeNomsPouvoirs(PartieEnCours);

    pMemDieu = ifnRechDieu_Nr(iSelDieu, PartieEnCours.pLDieux);
    if (!pMemDieu) return;
    const Dieu& dieu = *pMemDieu;
    iSelBulle = dieu.iSelBulle;
    iSelNode = dieu.iSelNode;
    iSelPop = dieu.iSelPop;
    iSelRace = dieu.iSelRace;
    iSelVille = dieu.iSelVille;
    cInterSuivant = dieu.cInter;
    cCptInter = dieu.cCptInter;
    acPileInter = dieu.acPileInter;
    std::ranges::replace_if(
        acPileInter, [](int screen) { return !ifnEstInterMonde(screen); }, InterAucun);

    if (!ifnEstInterMonde(cInterSuivant)) fnRetourInter();
    FindSelectedPlaces();
    cInter = cInterSuivant;
}

}  // namespace vanteris
