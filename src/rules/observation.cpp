/*
 * Records a change of screen and, for a god who enters a world view, uses and charges the
 * observation power first. The global history moves in every case, the god's own history and the
 * sleep test only when there is a god.
 */
#include "rules/observation.h"

#include "base/saturate.h"
#include "rules/powers/costs.h"
#include "rules/powers/effects.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr std::array ObservedScreens = {InterMultivers, InterBulleSphere,  InterNode,    InterVille,
                                        InterHautLieu,  InterAnneauBulles, InterVue10,   InterBullePlan,
                                        InterCulte,     InterVue19,        InterNurserie};

void Observe(int current, int next, const Adresse& place, Dieu& dieu, bool journal) {
    Action action{.cClasse = ActionPouvoir,
                  .cInter = static_cast<std::int8_t>(current),
                  .iIdPouvoir = PouvObservation,
                  .iTypeCible = CibleSoi,
                  .iIdDieu = dieu.iIdent,
                  .iIdDieuCible = dieu.iIdent,
                  .cInterCible = static_cast<std::int8_t>(next)};
    ViseAdresse(action, place);
    // The power is used before it is priced, so the cost reflects the game and the action as its
    // use left them.
    fnPouvUtilise(PouvObservation, &dieu, PartieEnCours, action);
    const int cost = ifnPouvCout(PouvObservation, dieu, PartieEnCours, action);
    AddTo(dieu.iFluxDivin, -cost);
    AddTo(dieu.iFluxDepense, cost);
    if (journal) ifnPosteAction(dieu, PartieEnCours, action);
}

void Push(PileInter& history, std::int8_t& newest, int screen) {
    // The counter is not reduced to a slot here and wraps from 127 to -128. Readers must go
    // through `IndexPileInter`, as the next line does.
    newest = static_cast<std::int8_t>(newest + 1);
    history[IndexPileInter(newest)] = static_cast<std::int8_t>(screen);
}

}  // namespace

int ifnChangeInter(int current, int next, int bulle, int node, int pop, int ville, Dieu* dieu, bool journal) {
    if (dieu && std::ranges::find(ObservedScreens, next) != ObservedScreens.end())
        Observe(current, next, {bulle, node, pop, ville}, *dieu, journal);
    Push(acPileInter, cCptInter, next);
    if (!dieu) return next;
    Push(dieu->acPileInter, dieu->cCptInter, next);
    // Entering the defeat or restart screen never puts the god to sleep.
    if (next != InterDefaite && next != InterRestart) fnTestSommeilDieu(*dieu);
    return next;
}

}  // namespace vanteris
