#pragma once

// What the faithful ask of the player's god (`pMemDieu`), and how the dialogue goes on.

#include <string>
#include <string_view>
#include <vector>

#include "state/demande.h"
#include "state/lieu.h"

namespace vanteris {

// Who asks.
enum TypeDemande : int {
    DemandeHabitant = 0,
    DemandeVille = 1,
    DemandePartiePop = 2,
    DemandePop = 3,
    DemandeGenerale = 6,
};

// Left for the requests screen by the screen that opens it.
inline TypeDemande cTypeDemande = DemandeHabitant;

// When not empty, the id of the request that the next draw gives in place of the one that the place would
// make; the draw empties it. Scripts use it to show a given request.
inline std::string szDemandeImposee;

// The catalogue, sorted by id: the first hundred records of PARAMS\DEMANDES.DAT.
extern std::vector<Demande> aDemandes;
void ifnChargeDemandes();

// None of its answers is on offer.
bool ifnDemandeSansReponse(const Demande& demande);

struct DemandeChoisie {
    Demande demande;         // the default request when there is none
    bool bReponses = false;  // the god may answer it
};

// Loads the catalogue when it is empty. An unknown id gives the default request, with its three answers.
DemandeChoisie ifnRechDemande_Code(std::string_view id);

// Reloads the catalogue and draws the request of a place, weighted by what troubles it. A city needs the
// place's city and population, a population only itself; the node is that of the screen.
// A draw gives the god a faith record there if it had none, and may set `VarMsg.iDureePouv` or let the god
// change its credo.
DemandeChoisie ifnChoisitDemande(int type, const Lieu& lieu);

// The request that follows answer 0, 1 or 2. When there is none: the default request, not to be answered.
DemandeChoisie ifnSuiteDemande(const Demande& demande, int answer);

}  // namespace vanteris
