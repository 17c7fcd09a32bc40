#pragma once

#include "base/fixed_text.h"
#include "base/handle.h"
#include "base/id_set.h"
#include "base/record_list.h"
#include "state/action.h"
#include "state/demande.h"
#include "state/foi.h"
#include "state/lieu.h"
#include "state/pouv_perm.h"

namespace vanteris {

// What bubbles, nodes, populations and cities have in common.
struct Site : Watched {
    int iIdent = -1;
    int iIdDieu = 0;  // the owner
    FixedText<17> szNom;
    // Running sums: whatever changes a city moves them in every place above it (`Lieu::AjouteAuxSommes`).
    int iPopu = 0;     // inhabitants
    int iDegenes = 0;  // energy value
    int bNouveau = 1;  // until the end-of-turn clean-up
    RecordList<PouvPerm> pLPouvPerm;
    RecordList<Action> pLActions;
    Ident pLIdDieuxAgissant;
    Ident pLIdDieuxAutorises;
    Ident pLIdDieuxVoyants;

    // Lets the god see the place and act there.
    void OuvreA(int iIdDieuAdmis) {
        pLIdDieuxAutorises.Add(iIdDieuAdmis);
        pLIdDieuxVoyants.Add(iIdDieuAdmis);
    }
};

// What populations and cities have in common besides.
struct Communaute : Site {
    int iIdBulle = 0;  // `BulleNursery` in a nursery
    int iIdNode = 0;
    int iLoyaute = 0;
    RecordList<Foi> pLFoi;
    RecordList<Demande> pLDemandes;
};

}  // namespace vanteris
