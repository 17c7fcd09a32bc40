/*
 * Pairs screen identifiers with the functions that execute those screens. WinMain builds the table
 * once the game's data has been found and passes it straight to RunScreens. Nothing here runs a
 * screen or keeps any state between calls.
 */
#include "app/screen_table.h"

#include "screens/entries.h"
#include "state/screen_ids.h"

namespace vanteris {

// In the order of their numbers.
std::vector<ScreenEntry> ScreenTable() {
    // A row is an identifier followed by its function, so {InterVille, ExecuteVille} ties that
    // number to that function. The functions are named without being called, so building the table
    // executes none of them. The two names of a row match after their prefixes, except in the last
    // one, where OpeningSplash goes with ExecuteDebut. A new row belongs at the place of its
    // number, not simply at the end. The vector is built anew on each call, so a caller may change
    // its own without affecting a later one.
    return {
        {InterCreationDieu, ExecuteCreationDieu},
        {InterCreationNode, ExecuteCreationNode},
        {InterCreationRace, ExecuteCreationRace},
        {InterMultivers, ExecuteMultivers},
        {InterBulleSphere, ExecuteBulleSphere},
        {InterNode, ExecuteNode},
        {InterVille, ExecuteVille},
        {InterHautLieu, ExecuteHautLieu},
        {InterAnneauBulles, ExecuteAnneauBulles},
        {InterDieu, ExecuteDieu},
        {InterBullePlan, ExecuteBullePlan},
        {InterCulte, ExecuteCulte},
        {InterLivreMessages, ExecuteLivreMessages},
        {InterAchatPouvoirs, ExecuteAchatPouvoirs},
        {InterCredo, ExecuteCredo},
        {InterPantheon, ExecutePantheon},
        {InterCreationObjet, ExecuteCreationObjet},
        {InterNurserie, ExecuteNurserie},
        {InterCombat, ExecuteCombat},
        {InterDemandes, ExecuteDemandes},
        {InterOptions, ExecuteOptions},
        {InterDefaite, ExecuteDefaite},
        {InterErreur, ExecuteErreur},
        {InterRestart, ExecuteRestart},
        {InterIntro, ExecuteIntro},
        {InterPourcentage, ExecutePourcentage},
        {InterFondationVille, ExecuteFondationVille},
        {InterTestDegrade, ExecuteTestDegrade},
        {InterPouvoirsObjet, ExecutePouvoirsObjet},
        {InterConnexion, ExecuteConnexion},
        {InterCredits, ExecuteCredits},
        {InterConversion, ExecuteConversion},
        {InterSommeil, ExecuteSommeil},
        {InterFinTour, ExecuteFinTour},
        {InterFinTourServeur, ExecuteFinTourServeur},
        {InterFinTourClient, ExecuteFinTourClient},
        {InterNouvellePartie, ExecuteNouvellePartie},
        {InterChoixObjet, ExecuteChoixObjet},
        {InterRencontre, ExecuteRencontre},
        {InterReseau, ExecuteReseau},
        {InterCreationMonde, ExecuteCreationMonde},
        {InterToursAJouer, ExecuteToursAJouer},
        {InterChoixPouvoir, ExecuteChoixPouvoir},
        {InterMenuPrincipal, ExecuteMenuPrincipal},
        {InterSynthese, ExecuteSynthese},
        {InterChoixPop, ExecuteChoixPop},
        {InterChoixPopFiltre, ExecuteChoixPopFiltre},
        {InterOrdresDieu, ExecuteOrdresDieu},
        {InterOrdresServiteur, ExecuteOrdresServiteur},
        {InterOrdresPop, ExecuteOrdresPop},
        {InterOrdreDonne, ExecuteOrdreDonne},
        {OpeningSplash, ExecuteDebut},
    };
}

}  // namespace vanteris
