/*
 * Loads the table of powers from its data file, indexes it and lists it in a chosen order.
 * `fnChargePouvoirs` stores the parsed lines, then records which powers act on each kind of target
 * and which powers require each other one. `fnChargeNomsPouvoirs` has to run after it, since
 * loading clears the table and the names with it. The order by purchase price uses those names to
 * separate equal prices.
 */
#include "state/pouvoir.h"

#include <array>
#include <map>

#include "state/parameter_file.h"
#include "state/partie.h"

namespace vanteris {
namespace {

constexpr int MandatoryColumns = 20;
constexpr std::array OptionalColumns = {&Pouvoir::bDuTumul,    &Pouvoir::bDesEngendres, &Pouvoir::bReserve,
                                        &Pouvoir::bReduisible, &Pouvoir::bInactif,      &Pouvoir::bDuJoueur};

// Needs the 20 mandatory columns, which the reader has checked, since `Text` throws past the last
// one.
Pouvoir ParsePower(const ParameterLine& line) {
    Pouvoir pouvoir;
    pouvoir.iIdent = line.Number(1);
    pouvoir.cTypePouv = line.Byte(2);
    pouvoir.iCoutAchat = line.Number(3);
    pouvoir.iCoutUsage = line.Number(4);
    pouvoir.bPermanent = line.Byte(5);
    pouvoir.cDepart = line.Byte(6);
    pouvoir.bUtilAuto = line.Byte(7);
    pouvoir.bObjet = line.Byte(8);
    pouvoir.iCoutMaint = line.Number(9);
    pouvoir.iTemps = line.Number(10);
    pouvoir.cClassePouv = line.Byte(11);
    pouvoir.pLIdEcr1 = line.Bits(12);
    pouvoir.pLIdEcr2 = line.Bits(13);
    pouvoir.iDuree = line.Number(14);
    pouvoir.cSource = line.Byte(15);
    pouvoir.pLIdCibles = line.Bits(16);
    pouvoir.pLIdDetect = line.Bits(17);
    pouvoir.pLIdRequis1 = line.Bits(18);
    pouvoir.pLIdRequis2 = line.Bits(19);
    pouvoir.pLIdEvents = line.Bits(20);

    int column = MandatoryColumns;
    for (int Pouvoir::*field : OptionalColumns) {
        // Optional columns start at 21. A line may stop early or end in a CRLF marker, and the
        // fields not reached keep their defaults.
        if (++column > line.Count() || EqualsIgnoringCase(line.Text(column), "CRLF")) break;
        pouvoir.*field = line.Byte(column);
    }
    return pouvoir;
}

bool Precedes(const Pouvoir& a, const Pouvoir& b, OrdrePouv order) {
    switch (order) {
        case OrdrePouv::Numero: return a.iIdent < b.iIdent;
        case OrdrePouv::Achat:
            return std::pair(a.iCoutAchat, a.szNom.view()) < std::pair(b.iCoutAchat, b.szNom.view());
        case OrdrePouv::Usage: return a.iCoutUsage < b.iCoutUsage;
        case OrdrePouv::Insertion: break;
    }
    // For `Insertion` no power precedes another, so each one is inserted at the end and list order
    // is kept.
    return false;
}

}  // namespace

void fnRazListesPouv(Pouvoir& pouvoir) {
    for (Ident* set :
         {&pouvoir.pLIdEcr1, &pouvoir.pLIdEcr2, &pouvoir.pLIdCibles, &pouvoir.pLIdDetect,
          &pouvoir.pLIdRequis1, &pouvoir.pLIdRequis2, &pouvoir.pLIdEvents, &pouvoir.pLIdRequerants}) {
        set->Clear();
    }
}

void fnAjoutePouv(RecordList<Pouvoir>& pouvoirs, Pouvoir pouvoir) {
    // The new record goes to the end, so replacing a power also changes its place in insertion
    // order.
    pouvoirs.Remove(pouvoir.iIdent);
    pouvoirs.Append(std::move(pouvoir));
}

// With usage costs 5, 7, 7, 5 for A, B, C, D, the result is D, A, B, C: C costs more than A and
// goes after its equal B, while D does not and goes before A. The pointers lead into `pouvoirs`
// and must not outlive its records.
std::vector<const Pouvoir*> PowersInOrder(const RecordList<Pouvoir>& pouvoirs, OrdrePouv order) {
    const auto precedes = [order](const Pouvoir* a, const Pouvoir* b) { return Precedes(*a, *b, order); };
    std::vector<const Pouvoir*> sorted;
    for (const Pouvoir& pouvoir : pouvoirs) {
        // Among its equals, a power goes to the side away from the list's first power.
        const bool above = order == OrdrePouv::Insertion || precedes(pouvoirs.First(), &pouvoir);
        sorted.insert(above ? std::ranges::upper_bound(sorted, &pouvoir, precedes)
                            : std::ranges::lower_bound(sorted, &pouvoir, precedes),
                      &pouvoir);
    }
    return sorted;
}

const Pouvoir* ifnRechPouv_Pos(int position, const RecordList<Pouvoir>& pouvoirs, OrdrePouv order) {
    CheckSearchKey("ifnRechPouv_Pos", position);
    if (position < 1 || position > pouvoirs.Count()) return nullptr;
    return PowersInOrder(pouvoirs, order)[position - 1];
}

void fnIndexePouvCibles(Partie& partie) {
    partie.pLIdPouvCible = {};
    for (const Pouvoir& pouvoir : partie.pLPouvoirs) {
        for (int kind : pouvoir.pLIdCibles) {
            // A target column can be longer than the array's 41 entries; the kinds beyond are
            // dropped.
            if (kind >= 0 && kind < std::ssize(partie.pLIdPouvCible)) {
                partie.pLIdPouvCible[kind].Add(pouvoir.iIdent);
            }
        }
    }
}

void fnIndexePouvRequerants(RecordList<Pouvoir>& pouvoirs) {
    // The table may come from a peer, and be of any length.
    std::map<int, Pouvoir*> byNumber;
    for (Pouvoir& pouvoir : pouvoirs) {
        if (pouvoir.iIdent > 0) byNumber[pouvoir.iIdent] = &pouvoir;
    }
    for (const Pouvoir& pouvoir : pouvoirs) {
        for (const Ident* prerequisites : {&pouvoir.pLIdRequis1, &pouvoir.pLIdRequis2}) {
            for (int number : *prerequisites) {
                // If power 7 requires power 3, 7 is added to power 3's `pLIdRequerants`. The check
                // comes first because `[]` would insert a null pointer for an unknown number.
                if (byNumber.contains(number)) byNumber[number]->pLIdRequerants.Add(pouvoir.iIdent);
            }
        }
    }
}

void fnChargePouvoirs(Partie& partie) {
    partie.pLPouvoirs.Clear();
    partie.iMaxPouv = 0;
    const auto take = [&](const ParameterLine& line) {
        Pouvoir pouvoir = ParsePower(line);
        if (pouvoir.iIdent == PouvDefenseDivine) pouvoir.cTypePouv = TypePouvInne;
        if (pouvoir.bInactif != 0) {
            // An inactive line also withdraws a power of the same number that an earlier line
            // added.
            fnSupprimePouv(partie.pLPouvoirs, pouvoir.iIdent);
        } else {
            partie.iMaxPouv = std::max(partie.iMaxPouv, pouvoir.iIdent);
            fnAjoutePouv(partie.pLPouvoirs, std::move(pouvoir));
        }
    };
    if (!ReadParameterFile("PARAMS\\POUVOIRS.DAT", MandatoryColumns, take)) return;
    // Indexed only after the last line, because a later line can replace or withdraw a power, and
    // a prerequisite may come after the power that needs it.
    fnIndexePouvCibles(partie);
    fnIndexePouvRequerants(partie.pLPouvoirs);
}

void fnChargeNomsPouvoirs(Partie& partie) {
    ReadNamesFile("pouvoirs.txt", [&](int number, std::string_view name) {
        // Names whose number has no power in the table are skipped.
        if (Pouvoir* pouvoir = ifnRechPouv_Nr(number, partie.pLPouvoirs)) pouvoir->szNom = name;
    });
}

}  // namespace vanteris
