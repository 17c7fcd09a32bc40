#include "ui/power_use.h"

#include "engine/video/video.h"
#include "rules/powers/costs.h"
#include "rules/powers/effects.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ankh_availability.h"
#include "ui/ankh_items.h"
#include "ui/city_scene.h"
#include "ui/powers/animation.h"
#include "ui/powers/step_machines.h"
#include "ui/powers/target_checks.h"
#include "ui/screen_state.h"

namespace vanteris {
namespace {

// Where the player comes back to, whatever the use visited.
Adresse SelectionAvantPouvoir;
std::int8_t cInterAvantPouvoir = InterAucun;

int SelectedOrNone(int number) { return number > 0 ? number : -1; }

void Begin() {
    iEtapePouvoir = EtapeRepos;
    CibleConfirmee = {SelectedOrNone(iSelBulle), SelectedOrNone(iSelNode), SelectedOrNone(iSelPop),
                      SelectedOrNone(iSelVille)};
    iCibleHabitant = SelectedOrNone(iSelHabitant);
    cInterAvantPouvoir = cInterSuivant;
    AnimRect = {};
    iChoixAnkh = ChoixAnkhAucun;
    cPhasePouvoir = PhaseChoix;
}

void AwaitChoice() {
    if (iChoixAnkh == AnkhCancel) {
        SelectionAvantPouvoir = AdresseSelection();
        iEtapePouvoir = EtapeAnnulee;
    } else if (iPouvoirChoisi > 0) {
        cPhasePouvoir = PhasePreparation;
    }
}

void Prepare(const Dieu& god) {
    pMemPouvoir = ifnRechPouv_Nr(iPouvoirChoisi, PartieEnCours.pLPouvoirs);
    ActionCourante = {};
    ActionCourante.cClasse = ActionPouvoir;
    ActionCourante.cInter = cInter;
    ActionCourante.iIdDieu = god.iIdent;
    ActionCourante.iIdPouvoir = iPouvoirChoisi;
    ActionCourante.cRangDieu = god.cRang;
    iEtapePouvoir = 1;
    cPhasePouvoir = PhaseEtapes;
    SelectionAvantPouvoir = AdresseSelection();
    cInterAvantPouvoir = cInter;
}

void RunPhase(const Dieu& god) {
    switch (cPhasePouvoir) {
        case PhaseDebut: return Begin();
        case PhaseChoix: return AwaitChoice();
        case PhasePreparation: return Prepare(god);
        case PhaseEtapes:
            iEtapePouvoir = iPouvoirChoisi > 0 ? ifnPouvEtape(iPouvoirChoisi, iEtapePouvoir, god,
                                                              PartieEnCours, ActionCourante)
                                               : EtapeAppliquer;
            return;
        default: iEtapePouvoir = EtapeRepos;
    }
}

// The cost, provided that paying it leaves the god some flux.
std::optional<int> CoveredCost(const Dieu& god) {
    const int cost = ifnPouvCout(iPouvoirChoisi, god, PartieEnCours, ActionCourante);
    if (cost < god.iFluxDivin) return cost;
    iChoixAnkh = ChoixAnkhCoutNonCouvert;
    return std::nullopt;
}

void Apply(Dieu& god) {
    iChoixAnkh = ChoixAnkhAucun;
    ActionCourante.cInterCible = cInter;
    const std::optional<int> cost = CoveredCost(god);
    if (!cost) return;
    fnPouvUtilise(iPouvoirChoisi, &god, PartieEnCours, ActionCourante);
    god.iFluxDivin -= *cost;
    fnTestSommeilDieu(god);
    // The dispatcher then shows the sleep screen in place of the one asked for.
    if (god.bEndormi) iToursRestants = god.iToursSommeil;
}

void End(Dieu& god) {
    iSelBulle = SelectionAvantPouvoir.iIdBulle;
    iSelNode = SelectionAvantPouvoir.iIdNode;
    iSelPop = SelectionAvantPouvoir.iIdPop;
    iSelVille = SelectionAvantPouvoir.iIdVille;
    fnSauveSelectionDieu(god);
    god.cInter = cInterAvantPouvoir;
    // Requests that screen, or the nearest that the power has left standing.
    ifnRelitSelectionDieu();
    // The plan opens with no node selected, which alone would lead to the sphere.
    if (cInterAvantPouvoir == InterBullePlan && AnkhItemAvailable(AnkhPlanView, 0))
        cInterSuivant = InterBullePlan;
    CibleConfirmee = {};
    iCibleHabitant = -1;
    pszAideCible.clear();
    cPhasePouvoir = PhaseRepos;
    EndPowerAnimation();
}

}  // namespace

void StartPowerUse() {
    cPhasePouvoir = PhaseDebut;
    fnGereUtilisationPouvoir();
}

void fnGereUtilisationPouvoir() {
    Dieu* god = pMemDieu;
    if (!god) return;
    RunPhase(*god);
    // Leaving the screen in the middle of an animation already leads to the error screen.
    if (bAnimPouvoir) CoveredCost(*god);
    if (iEtapePouvoir == EtapeAppliquer) Apply(*god);
    if (iEtapePouvoir == EtapeAppliquer || iEtapePouvoir == EtapeAnnulee) End(*god);
}

}  // namespace vanteris
