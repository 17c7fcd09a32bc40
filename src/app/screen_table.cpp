#include "app/screen_table.h"

#include "screens/entries.h"
#include "state/screen_ids.h"

namespace vanteris {

// In the order of their numbers.
std::vector<ScreenEntry> ScreenTable() {
    return {
        {InterCreationDieu, ExecuteCreationDieu},
        {InterCreationNode, ExecuteCreationNode},
        {InterCreationRace, ExecuteCreationRace},
        {InterMultivers, ExecuteMultivers},
        {InterBulleSphere, ExecuteBulleSphere},
        {InterNode, ExecuteNode},
        {InterHautLieu, ExecuteHautLieu},
        {InterAnneauBulles, ExecuteAnneauBulles},
        {InterDieu, ExecuteDieu},
        {InterBullePlan, ExecuteBullePlan},
        {InterCulte, ExecuteCulte},
        {InterLivreMessages, ExecuteLivreMessages},
        {InterCredo, ExecuteCredo},
        {InterPantheon, ExecutePantheon},
        {InterCreationObjet, ExecuteCreationObjet},
        {InterNurserie, ExecuteNurserie},
        {InterDemandes, ExecuteDemandes},
        {InterOptions, ExecuteOptions},
        {InterDefaite, ExecuteDefaite},
        {InterErreur, ExecuteErreur},
        {InterRestart, ExecuteRestart},
        {InterIntro, ExecuteIntro},
        {InterFondationVille, ExecuteFondationVille},
        {InterTestDegrade, ExecuteTestDegrade},
        {InterCredits, ExecuteCredits},
        {InterSommeil, ExecuteSommeil},
        {InterFinTour, ExecuteFinTour},
        {InterNouvellePartie, ExecuteNouvellePartie},
        {InterChoixObjet, ExecuteChoixObjet},
        {InterCreationMonde, ExecuteCreationMonde},
        {InterToursAJouer, ExecuteToursAJouer},
        {InterMenuPrincipal, ExecuteMenuPrincipal},
        {OpeningSplash, ExecuteDebut},
    };
}

}  // namespace vanteris
