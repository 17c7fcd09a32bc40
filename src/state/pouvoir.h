#pragma once

#include <cstdint>
#include <vector>

#include "base/fixed_text.h"
#include "base/id_set.h"
#include "base/record_list.h"
#include "state/power_ids.h"

namespace vanteris {

struct Partie;

// `Pouvoir::cTypePouv`: who knows the power from birth.
constexpr int TypePouvInne = 0;
constexpr int TypePouvTumul = 5;

// `Pouvoir::cDepart`: the part the power plays when a god is created.
constexpr int DepartAchat = 1;
constexpr int DepartDomaine = 2;
constexpr int DepartSecondDomaine = 3;

// In `Pouvoir::pLIdEcr1`, stands for every screen.
constexpr int TousLesEcrans = 25;

// A power of the catalogue. Costs are in divine flux. The flags hold whatever the file gave; 1 means yes.
struct Pouvoir : Watched {
    FixedText<50> szNom = "*************************************************";
    int iIdent = 0;
    std::int8_t cTypePouv = TypePouvInne;
    std::int8_t bPermanent = 0;
    std::int8_t cDepart = 0;
    std::int8_t bUtilAuto = 0;  // used at once, without a target
    std::int8_t bObjet = 0;     // may be put on a divine object
    int iCoutAchat = 0;
    int iCoutUsage = 0;
    int iCoutMaint = 0;  // per turn and per rank
    int iTemps = 0;
    int iDuree = 0;               // in turns
    std::int8_t cClassePouv = 0;  // the shop's category, 0 to 11
    std::int8_t cSource = 0;
    int iCTemps = 0;
    int iInit = 0;  // the frame of its animation while the player uses it
    int bReserve = 1;
    int bReduisible = 1;
    int bDuTumul = 0;       // known by the chaos god
    int bDesEngendres = 0;  // never offered to the player
    Ident pLIdEcr1;         // the screens it may be used on
    Ident pLIdEcr2;
    Ident pLIdCibles;  // the target kinds it acts on
    Ident pLIdDetect;
    Ident pLIdRequis1;  // to buy it a god must know all of these, or all of `pLIdRequis2`
    Ident pLIdRequis2;
    Ident pLIdEvents;      // and must hold all of these events
    Ident pLIdRequerants;  // derived: the powers that require this one
    int bInactif = 0;
    int bDuJoueur = 1;
};

// Empties the eight id sets, as in the copies that temporary lists hold.
void fnRazListesPouv(Pouvoir& pouvoir);

// Never numbers the power: it goes to the end of the list, and one of the same number goes.
void fnAjoutePouv(RecordList<Pouvoir>& pouvoirs, Pouvoir pouvoir);
inline void fnSupprimePouv(RecordList<Pouvoir>& pouvoirs, int number) { pouvoirs.Remove(number); }

inline auto* ifnRechPouv_Nr(int number, auto& pouvoirs) {
    return SearchByNumber("ifnRechPouv_Nr", number, pouvoirs);
}

// All ascending; `Achat` is by purchase cost, then by name.
enum class OrdrePouv { Insertion = 0, Numero = 1, Achat = 2, Usage = 3 };
std::vector<const Pouvoir*> PowersInOrder(const RecordList<Pouvoir>& pouvoirs, OrdrePouv order);
// Positions count from 1; null outside the list. To go through a whole list, use `PowersInOrder`.
const Pouvoir* ifnRechPouv_Pos(int position, const RecordList<Pouvoir>& pouvoirs, OrdrePouv order);

// Rebuilds `Partie::pLIdPouvCible`.
void fnIndexePouvCibles(Partie& partie);
// Completes every power's `pLIdRequerants`.
void fnIndexePouvRequerants(RecordList<Pouvoir>& pouvoirs);

// Reads PARAMS\POUVOIRS.DAT and builds both indexes.
void fnChargePouvoirs(Partie& partie);
// Names the powers in the current language.
void fnChargeNomsPouvoirs(Partie& partie);

}  // namespace vanteris
