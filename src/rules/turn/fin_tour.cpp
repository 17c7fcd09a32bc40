/*
 * Resolves a turn by walking a table of phases, each a function paired with the condition under
 * which it runs. One call handles one phase and returns the number of the next, so the caller
 * drives the loop until it gets 0. The phases work on the same game in table order, and later ones
 * rely on what earlier ones left in it.
 */
#include "rules/turn/fin_tour.h"

#include "base/saturate.h"
#include "base/settings.h"
#include "base/text.h"
#include "rules/messages/message_files.h"
#include "rules/robots/robots.h"
#include "rules/turn/phases.h"
#include "state/partie.h"
#include "state/reseau.h"
#include "state/selection.h"
#include "state/text_export.h"
#include "state/tumul.h"

namespace vanteris {
namespace {

void DumpBefore(Partie& partie) { ExportDataPartie(Format("TMP\\T%d_AV.TXT", partie.iCptTour), partie); }
// CountTurn has run by now, hence the 1 taken off: turn 7 gives T7_AV.TXT and T7_AP.TXT.
void DumpAfter(Partie& partie) { ExportDataPartie(Format("TMP\\T%d_AP.TXT", partie.iCptTour - 1), partie); }
void CountTurn(Partie& partie) { AddTo(partie.iCptTour, 1); }
void fnFinTour_Vide(Partie&) {}

bool Always(Partie&) { return true; }
bool WhenTracing(Partie&) { return cDebug == TraceTurnDumps; }
bool OnHost(Partie&) { return bServeur; }

struct Phase {
    void (*run)(Partie&);
    bool (*applies)(Partie&) = Always;
};

// A phase's number is its place here, so an insertion renumbers all that follow. Phases after
// CountTurn date their messages with the new turn. fnFinTour_FluxDieux must precede
// fnFinTour_ControleFlux, which reads the balances and limits it sets.
constexpr auto Phases = std::to_array<Phase>({
    {DumpBefore, WhenTracing},  // 1
    {fnFinTour_TraiteActions, OnHost},
    {[](Partie& partie) { fnPurgeMsg(partie); }},
    {fnFinTour_PopsOrphelines},
    {fnAlerteTumul},  // 5
    {[](Partie& partie) { fnFinTour_ProprietaireNodes(partie, TourMsg::Suivant); }},
    {fnFinTour_ProprietaireBulles},
    {[](Partie&) { fnFinTour_Robots(PartieEnCours); }},
    {CountTurn},
    {fnFinTour_FluxDieux},  // 10
    {fnFinTour_ManaNodes},
    {fnFinTour_ReduitPouvPerm},
    {fnFinTour_EffetsPouvPerm},
    {fnFinTour_Croissance},
    {fnFinTour_Credo},  // 15
    {fnFinTour_Debordement},
    {fnFinTour_Epidemies},
    {fnFinTour_Guerres},
    {fnFinTour_Foi},
    {fnFinTour_Civilisation},  // 20
    {fnFinTour_PopsOrphelines},
    {[](Partie& partie) { fnFinTour_ProprietaireNodes(partie, TourMsg::Courant); }},
    {fnFinTour_ProprietaireBulles},
    {fnFinTour_Vide},
    {fnFinTour_ActivePouvPerm},  // 25
    {fnFinTour_ControleFlux},
    {fnFinTour_Nettoyage},
    {fnFinTour_DureePouvPerm},
    {fnFinTour_VideActions},
    {DumpAfter, WhenTracing},  // 30
    {fnFinTour_Victoire, ifnPlusAdversaire},
});

// It runs nothing, but counts as a phase.
constexpr int EndMarker = Phases.size() + 1;

}  // namespace

int ifnFinTour(Partie& partie, int phase) {
    bCouleursFoi = false;
    if (phase == CountPhases) return EndMarker;
    if (phase == EndMarker) return 0;
    if (phase < 1 || phase > EndMarker) return phase;
    const auto& [run, applies] = Phases[phase - 1];
    // A phase that does not apply still uses up its number, so the count is the same on host and
    // guest, traced or not.
    if (applies(partie)) run(partie);
    return phase + 1;
}

void ResolveTurn(Partie& partie) {
    for (int phase = 1; phase > 0;) phase = ifnFinTour(partie, phase);
}

}  // namespace vanteris
