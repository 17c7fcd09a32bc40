/*
 * Decides which powers a god may buy or use, and gathers those that qualify into lists. Buying
 * depends on the powers the god knows, its events, its divine flux and the power's prerequisites;
 * use depends on the screen, the node and, outside object mode, the flux. The tests on a single
 * power are combined into predicates, which the `Pouvoir` lists hand to `ListPowersIf`. Some lists
 * take their god and game as arguments, while others read the current selection (`pMemDieu`,
 * `PartieEnCours`, `cInter`) and come back empty when what they need is not selected.
 */
#include "state/power_availability.h"

#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// Compared with `<`: a god with 11 bubbles may gain one more, a god with 12 may not.
constexpr int MostBubblesOfAGod = 12;

constexpr int CategoryRefusedInNursery = 5;
constexpr std::array RefusedInNursery = {
    PouvBouclier,     PouvDegenesNode,  PouvDegenesBulle,     PouvHeritage,   PouvDeluge,
    PouvFluxDivin,    PouvFertilite,    PouvSauvegarde,       PouvCroissance, PouvGuerison,
    PouvMemorisation, PouvRestauration, PouvCopieNode,        PouvCopieBulle, PouvEpidemie,
    PouvPluieFeu,     PouvBarriere,     PouvSterilite,        PouvPermDieu79, PouvTsunami,
    PouvImplanteFoi,  PouvAssechement,  PouvFoiContreLoyaute, PouvMana96,     PouvMana97,
    PouvApparition,
};

// Two separate limits must both leave room: the god's own count and the count for the whole game.
bool HasRoomForABubble(const Dieu& dieu, const Partie& partie) {
    return ifnCompteBullesDieu(dieu.iIdent, partie.pLBulles) < MostBubblesOfAGod &&
           ifnCompteBulles(partie.pLBulles) < partie.iNbBullesMax;
}

// A power is refused either through its whole category or through its own number in the table, so
// a new power of another category works in the nursery unless it is listed.
bool WorksInNursery(const Pouvoir& pouvoir) {
    return pouvoir.cClassePouv != CategoryRefusedInNursery &&
           std::ranges::count(RefusedInNursery, pouvoir.iIdent) == 0;
}

// The price aside.
bool IsWithinReach(const Dieu& dieu, const Pouvoir& pouvoir) {
    return ifnIdentsInclus(pouvoir.pLIdEvents, dieu.pLIdEvents) && ifnPrerequisPouv(dieu, pouvoir);
}

bool WorksHere(int screen, const Pouvoir& pouvoir, const Dieu& dieu, const Node* node, const Partie& partie) {
    return ifnPouvEcran(pouvoir, screen) && ifnPouvAutorise(screen, pouvoir, dieu, node, partie);
}

// The cost must be strictly below the flux: with 50 flux a power costing 49 passes and one costing
// 50 does not. `bDuJoueur` must be exactly 1, so other non-zero values refuse the power.
bool PlayerCanUse(const Dieu& dieu, const Pouvoir& pouvoir) {
    return pouvoir.iCoutUsage < dieu.iFluxDivin && pouvoir.bDesEngendres == 0 && pouvoir.bDuJoueur == 1;
}

}  // namespace

bool ifnDieuConnaitPouv(const Dieu& dieu, int power) { return power > 0 && dieu.pLIdPouv.Contains(power); }

// `std::ranges::includes` is only valid on sorted ranges, hence `Ascending()` on both sides. An
// empty `part` is included in anything, so a power that asks for no events passes.
bool ifnIdentsInclus(const Ident& part, const Ident& whole) {
    return std::ranges::includes(whole.Ascending(), part.Ascending());
}

// The `TousLesEcrans` wildcard counts in this first set only; `ifnPouvEcran2` needs the exact
// screen number.
bool ifnPouvEcran1(const Pouvoir& pouvoir, int screen) {
    return pouvoir.pLIdEcr1.Contains(screen) || pouvoir.pLIdEcr1.Contains(TousLesEcrans);
}

bool ifnPouvEcran2(const Pouvoir& pouvoir, int screen) { return pouvoir.pLIdEcr2.Contains(screen); }

bool ifnPouvEcran(const Pouvoir& pouvoir, int screen) {
    return ifnPouvEcran1(pouvoir, screen) || ifnPouvEcran2(pouvoir, screen);
}

bool ifnPrerequisPouv(const Dieu& dieu, const Pouvoir& pouvoir) {
    const auto knowsAll = [&](const Ident& powers) {
        return std::ranges::all_of(powers, [&](int power) { return ifnDieuConnaitPouv(dieu, power); });
    };
    // An empty set satisfies `knowsAll`. For the first set that is wanted: a power with no
    // prerequisites is open to any god. The second set is an alternative, so it must not be empty:
    // with first set {3, 7} and no second set, a god knowing only 3 would otherwise qualify.
    return knowsAll(pouvoir.pLIdRequis1) || (!pouvoir.pLIdRequis2.empty() && knowsAll(pouvoir.pLIdRequis2));
}

bool ifnPouvAutorise(int screen, const Pouvoir& pouvoir, const Dieu& dieu, const Node* node,
                     const Partie& partie) {
    const int power = pouvoir.iIdent;
    // Comes before the screen rules because the room for a bubble matters on any screen.
    if ((power == PouvCreationBulle || power == PouvCopieBulle) && !HasRoomForABubble(dieu, partie))
        return false;
    switch (screen) {
        case InterNode:
            // One power is refused on each kind of node: `PouvPermNode85` on a special one,
            // `PouvMasqueNode` on the others. Without a node nothing is refused here.
            return !node || power != (node->cClasseNode == NodeSpecial ? PouvPermNode85 : PouvMasqueNode);
        case InterCombat: return power != PouvSauvegarde;
        // The nursery restrictions follow the node and not just the screen: a node of another
        // bubble, or none, leaves the power allowed.
        case InterNurserie: return !node || node->iIdBulle != BulleNursery || WorksInNursery(pouvoir);
        default: return true;
    }
}

bool CanBuy(const Dieu& dieu, const Pouvoir& pouvoir) {
    return !ifnDieuConnaitPouv(dieu, pouvoir.iIdent) && pouvoir.iCoutAchat < dieu.iFluxDivin &&
           IsWithinReach(dieu, pouvoir);
}

bool IsOfferedIn(int category, const Pouvoir& pouvoir) {
    return pouvoir.bInactif == 0 && pouvoir.bDesEngendres == 0 && pouvoir.cClassePouv == category;
}

// Looks neither at `bInactif` nor at the category; `ifnListePouvAchetablesCategorie` adds those
// through `IsOfferedIn`.
RecordList<Pouvoir> ifnListePouvAchetables(const Dieu& dieu, const RecordList<Pouvoir>& pouvoirs) {
    return ListPowersIf(pouvoirs, [&](const Pouvoir& pouvoir) { return CanBuy(dieu, pouvoir); });
}

RecordList<Pouvoir> ifnListePouvAchetablesCategorie(int category) {
    // The predicate dereferences `pMemDieu`, so this test has to come first.
    if (!pMemDieu) return {};
    return ListPowersIf(PartieEnCours.pLPouvoirs, [&](const Pouvoir& pouvoir) {
        return IsOfferedIn(category, pouvoir) && CanBuy(*pMemDieu, pouvoir);
    });
}

RecordList<Pouvoir> ifnListePouvAchetablesNiveau(const Dieu& dieu, const Partie& partie, int ceiling) {
    return ListPowersIf(partie.pLPouvoirs, [&](const Pouvoir& pouvoir) {
        // A negative ceiling drops the flux test as well as the ceiling. Otherwise the ceiling is
        // inclusive and the flux is not: with ceiling 300, a power costing 300 passes for a god
        // with 301 flux but not for one with 300.
        const bool affordable =
            ceiling < 0 || (pouvoir.iCoutAchat < dieu.iFluxDivin && pouvoir.iCoutAchat <= ceiling);
        return pouvoir.bInactif == 0 && pouvoir.cDepart == DepartAchat &&
               !dieu.pLIdPouv.Contains(pouvoir.iIdent) && affordable && IsWithinReach(dieu, pouvoir);
    });
}

// Only the knowledge of the power is asked of `dieu`. The flux, the room for a bubble and the
// other use rules are judged for the player's god.
RecordList<Pouvoir> ifnListePouvAuto(const Dieu& dieu) {
    if (!pMemDieu) return {};
    return ListPowersIf(PartieEnCours.pLPouvoirs, [&](const Pouvoir& pouvoir) {
        return ifnDieuConnaitPouv(dieu, pouvoir.iIdent) && pouvoir.bUtilAuto == 1 &&
               PlayerCanUse(*pMemDieu, pouvoir) &&
               WorksHere(cInter, pouvoir, *pMemDieu, pMemNode, PartieEnCours);
    });
}

RecordList<Pouvoir> ifnListePouvCible(const Dieu* dieu, int screen, bool objectMode, const Objet* objet,
                                      const Node* node, const Partie& partie) {
    if (!dieu || (objectMode && !objet)) return {};
    // In object mode the power only has to be on the object: the god need not know it, and its
    // flux is not compared. The test above guarantees that `objet` is not null there.
    const auto atHand = [&](const Pouvoir& pouvoir) {
        if (!objectMode) return ifnDieuConnaitPouv(*dieu, pouvoir.iIdent) && PlayerCanUse(*dieu, pouvoir);
        return std::ranges::count(objet->pLPouvObj, pouvoir.iIdent, &PouvObj::iIdPouv) > 0;
    };
    return ListPowersIf(partie.pLPouvoirs, [&](const Pouvoir& pouvoir) {
        return pouvoir.bUtilAuto == 0 && atHand(pouvoir) && WorksHere(screen, pouvoir, *dieu, node, partie);
    });
}

// The meaning of the number depends on `cInter`: a bubble on the ring screen, a node of
// `iSelBulle` on screen 19. On other screens, or when the place is not found, the list is empty.
RecordList<PouvPerm> fnListePouvPermSelection(int bubbleOrNode) {
    const Site* place = nullptr;
    if (cInter == InterAnneauBulles) {
        place = ifnRechBulle_Nr(bubbleOrNode, PartieEnCours.pLBulles);
    } else if (cInter == InterVue19) {
        const Bulle* bulle = ifnRechBulle_Nr(iSelBulle, PartieEnCours.pLBulles);
        if (bulle) place = ifnRechNode_Nr(bubbleOrNode, bulle->pLNodes);
    }
    RecordList<PouvPerm> list;
    if (place) fnCopieListePouvPerm(place->pLPouvPerm, list);
    return list;
}

RecordList<PouvObj> fnListePouvObjSelection() {
    RecordList<PouvObj> list;
    if (!pMemDieu || !pMemObjet) return list;
    for (const PouvObj& pouvObj : pMemObjet->pLPouvObj) {
        // An entry whose power is not in the catalogue is skipped.
        const Pouvoir* pouvoir = ifnRechPouv_Nr(pouvObj.iIdPouv, PartieEnCours.pLPouvoirs);
        if (pouvoir && pouvoir->iCoutUsage < pMemDieu->iFluxDivin) ifnAjoutePouvObj(list, pouvObj);
    }
    return list;
}

}  // namespace vanteris
