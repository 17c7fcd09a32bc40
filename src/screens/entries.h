#pragma once

// The entry of every screen, for app/screen_table.cpp. The class behind it is private to its file.

namespace vanteris {

// Before and between games
void ExecuteDebut();
void ExecuteIntro();
void ExecuteCredits();
void ExecuteMenuPrincipal();
void ExecuteOptions();
void ExecuteNouvellePartie();

// Playing with others
void ExecuteReseau();
void ExecuteConnexion();
void ExecuteFinTourServeur();
void ExecuteFinTourClient();

// Creation
void ExecuteCreationDieu();
void ExecuteCreationNode();
void ExecuteCreationRace();
void ExecuteCreationObjet();
void ExecuteCreationMonde();
void ExecuteChoixObjet();
void ExecuteFondationVille();

// Turns, and what they bring
void ExecuteToursAJouer();
void ExecuteFinTour();
void ExecuteSommeil();
void ExecuteErreur();
void ExecuteRestart();
void ExecuteDefaite();

// Views of the world
void ExecuteMultivers();
void ExecuteBulleSphere();
void ExecuteBullePlan();
void ExecuteAnneauBulles();
void ExecuteNode();
void ExecuteVille();

// The faithful
void ExecuteCulte();
void ExecuteCredo();
void ExecuteDemandes();

// The god's own places
void ExecuteHautLieu();
void ExecuteDieu();
void ExecuteLivreMessages();
void ExecutePantheon();
void ExecuteNurserie();
void ExecuteSynthese();

// Orders, and other gods
void ExecuteOrdresPop();
void ExecuteOrdresServiteur();
void ExecuteOrdresDieu();
void ExecuteOrdreDonne();
void ExecuteChoixPop();
void ExecuteChoixPopFiltre();
void ExecutePourcentage();
void ExecuteRencontre();

// Powers
void ExecuteChoixPouvoir();
void ExecuteAchatPouvoirs();
void ExecutePouvoirsObjet();
void ExecuteConversion();
void ExecuteCombat();

// For trying out drawing routines; no screen leads to them.
void ExecuteTestDegrade();
void ExecuteTestEffets();

}  // namespace vanteris
