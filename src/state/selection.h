#pragma once

// Where the player stands and what is selected. It outlives the screens, and saves and rules read it.

#include <cstdint>

#include "base/handle.h"
#include "state/action.h"
#include "state/lieu.h"
#include "state/screen_ids.h"

namespace vanteris {

struct DefRace;
struct Objet;
struct Pouvoir;

extern std::int8_t cInter;         // the screen being run
extern std::int8_t cInterSuivant;  // the screen it asks for next
extern PileInter acPileInter;
extern std::int8_t cCptInter;  // the newest entry of `acPileInter`
// The next screen is taken as asked, without history, observation cost or checks on the god.
extern bool bInterDirect;

// Numbers, -1 for none. `iSelDieu` is the player's god, and bubble 0 its nursery.
extern int iSelDieu, iSelBulle, iSelNode, iSelPop, iSelRace, iSelVille;
extern int iIdDieuCible;  // the god to meet or fight
// The observer of the universe map, in half-degrees.
extern int iObsAzim, iObsTang, iObsRoll;

extern Handle<Dieu> pMemDieu;
extern Handle<Dieu> pMemDieuCible;
extern Handle<Dieu> pMemDieuPantheon;
extern Handle<Bulle> pMemBulle;
extern Handle<Node> pMemNode;
extern Handle<Pop> pMemPop;
extern Handle<Ville> pMemVille;
extern Handle<DefRace> pMemRace;
extern Handle<Pouvoir> pMemPouvoir;
extern Handle<Objet> pMemObjet;

extern Action ActionCourante;  // the action that the screens are building
extern bool bModeObjet;        // the powers on offer are those of `pMemObjet`
extern int iPouvoirChoisi;     // the power picked for use, -1 for none
extern int iRaceAffichee;      // the race whose portrait is loaded, -1 for none
extern bool bCouleursFoi;      // the city view tints the inhabitants by their faith

inline Adresse AdresseSelection() { return {iSelBulle, iSelNode, iSelPop, iSelVille}; }
// Nulls every `pMem...`.
void OubliePointeursSelection();
// Copies the selection, the screen and the history into the god, with which they are saved.
void fnSauveSelectionDieu(Dieu& dieu);

}  // namespace vanteris
