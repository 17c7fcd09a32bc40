#pragma once

#include <array>
#include <cstdint>

#include "state/bulle.h"
#include "state/credo.h"
#include "state/objet.h"
#include "state/screen_ids.h"

namespace vanteris {

struct Pouvoir;

// Values of `Dieu::iTypeDieu`.
enum TypeDieu : int {
    DieuJoueur = 0,
    DieuRobot = 1,
    DieuTumul = 3,           // the chaos god
    DieuCopie = 4,           // a mirror image or a war projection
    DieuGrandServiteur = 5,  // an ascended believer
    DieuServiteur = 6,
};

// Values of `Dieu::iCodeFinTour`: what the last end of turn has to tell the god.
enum CodeFinTour : int {
    FinTourOrdinaire = 0,
    FinTourMonteeRang = 1,
    FinTourBaisseFlux = 2,
    FinTourEpidemie = 3,
    FinTourReveil = 5,
    FinTourPhenix = 6,
    FinTourManqueMana = 14,
    FinTourSommeilEternel = 15,
    FinTourVictoire = 16,
};

// Slots of `Dieu::aiSelNursery`.
enum SelNursery { SelNurseryBulle, SelNurseryNode, SelNurseryPop, SelNurseryRace, SelNurseryVille };

constexpr int RangMax = 12;

// The flux above which a god of rank 0 to 11 rises.
inline constexpr std::array<int, RangMax> aiSeuilsRang = {
    1, 1259, 3981, 12589, 39811, 125983, 398107, 1258925, 3981072, 12589254, 39810717, 125892541};

struct Dieu : Watched {
    int iIdent = -1;
    int iIdPere = 0;              // the god that made or subjugated this one
    std::int8_t cClasseDieu = 0;  // its portrait
    int iTypeDieu = DieuJoueur;
    FixedText<33> szNom;  // an unnamed god takes part in nothing
    std::int8_t cEtat = 0;
    std::int8_t cCptCredo = 0;  // turns before the credo may change
    std::int8_t cNbCredo = 0;
    std::int8_t cInfoCredoModifiable = 0;  // 1 when the credo has just become modifiable, 2 once told
    int iMaxFlux = 0;
    int iFluxDivin = 0;
    int iMaxEssence = 0;
    int iEssence = 0;
    int iMaxMana = 0;
    int iMana = 0;
    std::int8_t cRang = 0;

    // Where its player stood when the game was saved.
    int iSelBulle = -1, iSelNode = -1, iSelPop = -1, iSelRace = -1, iSelVille = -1;
    int iSelReserve = -1;  // the object chosen last
    std::int8_t cInter = 0;
    PileInter acPileInter{};
    std::int8_t cCptInter = 0;
    double dObs_roll = 0, dObs_tang = 0, dObs_azim = 0;  // of the universe map, in radians
    std::array<int, 5> aiSelNursery = {-1, -1, -1, -1, -1};
    int iVisiteLieux = 0;  // 0 until it first visits the holy places

    int iPrimeAspect = 0;  // the power of its main domain
    int iCodeFinTour = FinTourOrdinaire;
    int iFluxDebutTour = 0;
    int iFluxDepense = 0;
    FixedText<10> cStrategie;  // a robot's priorities

    RecordList<Node> pLNursery;
    Ident pLIdPouv;  // the powers it knows
    RecordList<PouvPerm> pLIdPouvPerm;
    RecordList<Objet> pLObj;
    RecordList<Credo> pLCredo;
    Ident pLIdEvents;
    Ident pLIdDieuxConnus;
    Ident pLIdDieuxPantheon;
    RecordList<Bulle> pLBullesMemorisation;
    RecordList<Action> pLActions;

    FixedText<21> szIdZELM;  // its player's network identity
    int bEndormi = 0;
    int iToursSommeil = 0;
    int iToursPhenix = 0;
    int iReserveDieu = 1;
    int bElimine = 0;
    int bOrdresRecus = 0;
    int iSeuilSommeil = 1;  // the flux below which it falls asleep
    int iFluxCombat = -1;
    int iFluxDebutCombat = -1;
    int bCredoModifiable = 0;
};

// The portraits offered for each domain, padded with -1.
extern std::array<std::array<int, 5>, 11> aiApparences;
// Replaces rows of `aiApparences` from PARAMS\APPARENCES.DAT.
bool fnChargeApparences();

inline Dieu& ifnAjouteDieu(RecordList<Dieu>& dieux, Dieu dieu) { return dieux.Add(std::move(dieu)); }
void fnSupprimeDieu(RecordList<Dieu>& dieux, int number, Partie& partie);
inline auto* ifnRechDieu_Nr(int number, auto& dieux) {
    return SearchByNumber("ifnRechDieu_Nr", number, dieux);
}

// An unnamed god; one of the same number is replaced. Unless it is the chaos god or `iIdBulle` is 0, it gets
// a nursery and a home bubble, whose number is left in its `iSelBulle`. Either number may be -1 for the next
// free.
Dieu& ifnCreeDieu(Partie& partie, int number, int iIdBulle, int iTypeDieu);

// Both copies keep the name, powers, permanent powers, objects and credo, and know only their source.
// The copy is a `DieuCopie`, child of the source.
Dieu& ifnCopieDieuNouveau(const Dieu& source, RecordList<Dieu>& destination);
// The copy keeps kind and father, and is awake and in play.
Dieu& ifnCopieDieu(const Dieu& source, RecordList<Dieu>& destination);

// Puts the god to sleep when its flux is below its threshold.
void fnTestSommeilDieu(Dieu& dieu);
// Frees the god's children. Its high servants leave the game unless it knows power 64.
void fnEmancipeDescendants(const Dieu& dieu, Partie& partie);

// In a network game, a player sits at it, on this machine or another. (A solo player's god has no network
// identity: ask only in a network game.) The copy of a player's god that its orphan peoples raise has the
// kind but no network identity, so that it takes no seat: like a player who is cut off, it passes its turns,
// and like a robot, it is fought on the challenger's machine.
inline bool HasPlayer(const Dieu& dieu) { return dieu.iTypeDieu == DieuJoueur && !dieu.szIdZELM.empty(); }

// A free, named god with flux that is neither the player's (`pMemDieu`) nor the chaos god.
bool ifnAdversaireActif(const Dieu& dieu);
// The end-of-game test. When it holds, `iCptTour` becomes -1. It brings the chaos alert up to date first.
bool ifnPlusAdversaire(Partie& partie);
// These two follow fathers through `PartieEnCours`.
bool ifnDescendDe(const Dieu& ancestor, const Dieu& dieu);
bool ifnDieuxPeuventSeRencontrer(const Dieu& first, const Dieu& second);

// The definition of a power, provided that the god knows it.
Pouvoir* ifnRechDieuPouv_Nr(Partie& partie, int iIdPouv, int iIdDieu);
PouvPerm* ifnRechDieuPouvPerm_Nr(RecordList<Dieu>& dieux, int iIdPouv, int iIdDieu);

}  // namespace vanteris
