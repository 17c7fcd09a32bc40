#pragma once

// Which powers a god may buy, and which it may use here and now. The lists hold copies of the catalogue's
// powers without their id sets. The one list that needs prices is in "rules/powers/object_powers.h".

#include "state/pouvoir.h"

namespace vanteris {

struct Dieu;
struct Node;
struct Objet;
struct PouvObj;
struct PouvPerm;

// Power 0 is never known.
bool ifnDieuConnaitPouv(const Dieu& dieu, int power);
// Every id of `part` is in `whole`.
bool ifnIdentsInclus(const Ident& part, const Ident& whole);

bool ifnPouvEcran1(const Pouvoir& pouvoir, int screen);
bool ifnPouvEcran2(const Pouvoir& pouvoir, int screen);
bool ifnPouvEcran(const Pouvoir& pouvoir, int screen);

bool ifnPrerequisPouv(const Dieu& dieu, const Pouvoir& pouvoir);
// False where a fixed rule refuses the power on this screen and node (which may be null).
bool ifnPouvAutorise(int screen, const Pouvoir& pouvoir, const Dieu& dieu, const Node* node,
                     const Partie& partie);

// The god lacks the power, meets its conditions and has more than its price.
bool CanBuy(const Dieu& dieu, const Pouvoir& pouvoir);
// The power belongs on that tab of a shop.
bool IsOfferedIn(int category, const Pouvoir& pouvoir);

// The powers that qualify, as a temporary list.
template <class Predicate>
RecordList<Pouvoir> ListPowersIf(const RecordList<Pouvoir>& pouvoirs, Predicate qualifies) {
    RecordList<Pouvoir> list;
    for (const Pouvoir& pouvoir : pouvoirs) {
        if (qualifies(pouvoir)) fnRazListesPouv(list.Append(pouvoir));
    }
    return list;
}

RecordList<Pouvoir> ifnListePouvAchetables(const Dieu& dieu, const RecordList<Pouvoir>& pouvoirs);
// The shop's categories (`Pouvoir::cClassePouv`) run from 0 to one below this.
constexpr int NbCategoriesPouvoir = 12;
// For the player's god.
RecordList<Pouvoir> ifnListePouvAchetablesCategorie(int category);
// The starting powers; a negative ceiling ignores what they cost.
RecordList<Pouvoir> ifnListePouvAchetablesNiveau(const Dieu& dieu, const Partie& partie, int ceiling);
// The god's powers that the player can use at once on the current screen.
RecordList<Pouvoir> ifnListePouvAuto(const Dieu& dieu);
// The god's powers that need a target on this screen or, in object mode, the object's. Any pointer may be
// null.
RecordList<Pouvoir> ifnListePouvCible(const Dieu* dieu, int screen, bool objectMode, const Objet* objet,
                                      const Node* node, const Partie& partie);

// The permanent powers of a bubble on the ring screen, or of a node of the selected bubble on screen 19.
RecordList<PouvPerm> fnListePouvPermSelection(int bubbleOrNode);
// The powers of the chosen object that the player's god can afford to use.
RecordList<PouvObj> fnListePouvObjSelection();

}  // namespace vanteris
