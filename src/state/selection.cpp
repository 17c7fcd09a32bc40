/*
 * Holds the one shared copy of the running screen, the next one, the screen history and the
 * selection. A selected record is kept both as a number and as a handle: the numbers go into the
 * god for saving, while the handles can be dropped on their own.
 */
#include "state/selection.h"

#include "state/partie.h"

namespace vanteris {

std::int8_t cInter = 0;
std::int8_t cInterSuivant = 0;
PileInter acPileInter{};
std::int8_t cCptInter = 0;
bool bInterDirect = false;

int iSelDieu = -1, iSelBulle = -1, iSelNode = -1, iSelPop = -1, iSelRace = -1, iSelVille = -1;
int iIdDieuCible = -1;
int iObsAzim = 0, iObsTang = 0, iObsRoll = 0;

Handle<Dieu> pMemDieu;
Handle<Dieu> pMemDieuCible;
Handle<Dieu> pMemDieuPantheon;
Handle<Bulle> pMemBulle;
Handle<Node> pMemNode;
Handle<Pop> pMemPop;
Handle<Ville> pMemVille;
Handle<DefRace> pMemRace;
Handle<Pouvoir> pMemPouvoir;
Handle<Objet> pMemObjet;

Action ActionCourante;
bool bModeObjet = false;
int iPouvoirChoisi = -1;
int iRaceAffichee = -1;
bool bCouleursFoi = false;

// Leaves the numbers alone, so the records can be looked up again from them.
void OubliePointeursSelection() {
    const auto forget = [](auto&... handles) { ((handles = nullptr), ...); };
    forget(pMemDieu, pMemDieuCible, pMemDieuPantheon, pMemBulle, pMemNode, pMemPop, pMemVille, pMemRace,
           pMemPouvoir, pMemObjet);
}

// The ring is copied slot by slot with its raw counter, as only the two together tell which entry
// is newest: a counter of 17 means slot 1.
void fnSauveSelectionDieu(Dieu& dieu) {
    dieu.iSelBulle = iSelBulle;
    dieu.iSelNode = iSelNode;
    dieu.iSelPop = iSelPop;
    dieu.iSelRace = iSelRace;
    dieu.iSelVille = iSelVille;
    dieu.cInter = cInter;
    dieu.acPileInter = acPileInter;
    dieu.cCptInter = cCptInter;
}

}  // namespace vanteris
