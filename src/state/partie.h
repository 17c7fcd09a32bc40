#pragma once

// The game context. Including it brings every record of the world.

#include <array>

#include "base/warnings.h"
#include "state/dieu.h"
#include "state/pouvoir.h"
#include "state/robot_tables.h"
#include "state/tunnel.h"

namespace vanteris {

constexpr int NbTypesCible = 41;
constexpr int NbVariantesParDefaut = 10;
// The turn counter of a finished game.
constexpr int TourPartieFinie = -1;

struct Partie {
    FixedText<21> szVersion = ProductVersion;
    // Also the name of a network game's exchange folder.
    FixedText<33> szNomPartie = FixedText<33>::Stored("nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn");
    int bEnvoiImmediat = 0;  // 1: every journaled action sends the turn's orders at once
    int iReserve1 = 0;
    int bEnvoiGarde = 0;  // the same, and the orders file is kept after sending
    int iNiveau = 0;      // difficulty, 1 to 12
    int iNbDieux = 0;
    int iNbBullesMax = 42;
    int iNbDieuxMax = 200;
    int iCptTour = 0;
    int iReserve2 = 0;
    FixedText<13> szReserve = FixedText<13>::Stored("ddddddddddddd");

    RecordList<Dieu> pLDieux;
    RecordList<Bulle> pLBulles;
    RecordList<Pouvoir> pLPouvoirs;
    RecordList<DefRace> pLRaces;
    RecordList<Tunnel> pLTunnels;
    RecordList<RobotAction> pLActionsRobots;
    RecordList<RobotMethode> pLMethodesRobots;
    RecordList<Credo> pLDefCredo;
    RecordList<ParamDemande> pLParamsDemandes;

    // Never saved.
    std::array<Ident, NbTypesCible> pLIdPouvCible;  // the powers that act on each kind of target
    RecordList<Action> pLActionsTour;               // the orders that the host has collected

    int iNbVariantesVille = NbVariantesParDefaut;
    int iNbVariantesCarte = NbVariantesParDefaut;
    int iMaxPouv = 0;
    int iMaxRace = 0;
    int iReserve3 = 0;
    int iReserve4 = 0;
};

extern Partie PartieEnCours;

// Back to an empty game; only `iReserve2` is kept. For `PartieEnCours`, the selection's pointers become null.
void fnInitPartie(Partie& partie);
inline void fnLiberePartie(Partie& partie) { fnInitPartie(partie); }

}  // namespace vanteris
