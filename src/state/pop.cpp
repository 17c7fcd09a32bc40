/*
 * Creates, kills and transfers populations, works out city capacity and energy values, and lists a
 * god's populations. Killing marks the record and lowers the node's head count, but the record
 * stays in its list. The listing helpers append to `tri` without clearing it; the two public
 * functions clear it first, so entry numbers run on from node to node and bubble to bubble.
 */
#include "state/pop.h"

#include <algorithm>
#include <optional>

#include "base/names.h"
#include "base/random.h"
#include "base/saturate.h"
#include "state/batiments.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {

// `ifnTriPopsDieuBulle` leaves it as it was.
int iNbNodesTriPops = 0;

namespace {

constexpr int InitialLoyalty = 10000;

// 0 when the race's lists do not single one out.
int NurseryTerrain(const DefRace& race) {
    // The first favourable terrain wins. Without one, both other lists must have entries, and the
    // lowest terrain found in neither is taken: adverse 1 and 2 with forbidden 3 give 4.
    if (!race.pLIdTerrainFavorable.empty()) return *race.pLIdTerrainFavorable.begin();
    if (race.pLIdTerrainAdverse.empty() || race.pLIdTerrainInterdit.empty()) return 0;
    for (int terrain = 1; terrain <= NbTerrains; ++terrain) {
        if (!race.pLIdTerrainAdverse.Contains(terrain) && !race.pLIdTerrainInterdit.Contains(terrain)) {
            return terrain;
        }
    }
    return 0;
}

// Adds the god's populations on its nodes of the bubble, or on that one node. Returns how many nodes gave
// any.
int ListPops(int iIdDieu, const Bulle& bulle, std::optional<int> onlyNode, ListeTri& tri) {
    int nodes = 0;
    for (const Node& node : bulle.pLNodes) {
        if (!EstNodeDe(node, iIdDieu) || (onlyNode && node.iIdent != *onlyNode)) continue;
        const int countBefore = tri.Count();
        for (const Pop& pop : node.pLPop) {
            if (pop.iIdDieu == iIdDieu)
                fnAjouteTri(tri, bulle.iIdent, node.iIdent, pop.iIdent, tri.Count() + 1);
        }
        if (tri.Count() > countBefore) ++nodes;
    }
    return nodes;
}

int ListPopsOfBubble(int iIdDieu, int iIdBulle, int iIdNode, const RecordList<Bulle>& bulles, ListeTri& tri) {
    const Bulle* bulle = ifnRechBulle_Nr(iIdBulle, bulles);
    if (!bulle) return 0;
    // The god's own bubble is listed whole, and the node number is ignored.
    if (bulle->iIdDieu == iIdDieu) return ListPops(iIdDieu, *bulle, std::nullopt, tri);
    return iIdNode > 0 ? ListPops(iIdDieu, *bulle, iIdNode, tri) : 0;
}

int ListPopsOfWorld(int iIdDieu, int iIdNode, const RecordList<Bulle>& bulles, ListeTri& tri) {
    int nodes = 0;
    for (const Bulle& bulle : bulles) {
        if (bulle.iIdDieu == iIdDieu || iIdNode <= 0) {
            nodes += ListPops(iIdDieu, bulle, std::nullopt, tri);
        } else {
            ListPops(iIdDieu, bulle, iIdNode, tri);
            if (!tri.empty()) nodes = 1;
        }
    }
    return nodes;
}

}  // namespace

Pop* ifnCreePop(int iIdDieu, Node& node, int iIdRace, Partie& partie) {
    const DefRace* race = ifnRechDefRace_Nr(iIdRace, partie.pLRaces);
    // Both are looked up before anything changes, so a null result leaves the node untouched.
    if (!race || !ifnRechDieu_Nr(iIdDieu, partie.pLDieux)) return nullptr;
    const bool inNursery = node.cClasseNode == NodeNursery;
    const Pop* elder =
        inNursery ? nullptr : node.pLPop.FindIf([=](const Pop& pop) { return pop.iIdDieu == iIdDieu; });

    Pop& pop = node.pLPop.Add({});
    pop.szNom = fnNomAleatoire(GenreNom::Pop);
    pop.race = *race;
    pop.iIdRace = race->iRacePop;
    pop.iIdNode = node.iIdent;
    pop.iIdBulle = node.iIdBulle;
    pop.iIdDieu = iIdDieu;
    pop.iLoyaute = InitialLoyalty;
    if (inNursery) node.iTypeNode = static_cast<std::int8_t>(NurseryTerrain(*race));
    // A newcomer takes the cult of the god's first population on the node. One is drawn when there
    // is no such elder or its cult is negative, and in a nursery it is always drawn.
    pop.cCulte = elder && elder->cCulte >= 0 ? elder->cCulte : static_cast<std::int8_t>(Rand() % CultCount);
    pop.OuvreA(iIdDieu);
    return &pop;
}

void fnTuePop(Node& node, int iIdPop) {
    Pop* pop = ifnRechPop_Nr(iIdPop, node.pLPop);
    if (!pop) return;
    // The faith records can count people that the sums never did, or no longer do.
    const int dying = std::max(std::min(ifnTotalFoi(pop->pLFoi.First()), pop->iPopu), 0);
    // With faith records adding up to 120 and an `iPopu` of 100, 100 people leave the node; a
    // negative total takes none.
    node.iPopu = SatSub(node.iPopu, dying);
    pop->bMorte = 1;
    // Deselects only when the selection points at this very population; the selected bubble and
    // node stay.
    if (Adresse{iSelBulle, iSelNode, iSelPop} == AdresseDe(*pop)) iSelPop = iSelRace = -1;
}

void DonnePopA(Pop& pop, int iIdDieu) {
    pop.iIdDieu = iIdDieu;
    for (Ville& ville : pop.pLVilles) ville.iIdDieu = iIdDieu;
}

int ifnCompteVillesVivantes(const Pop& pop) {
    return pop.pLVilles.CountIf([](const Ville& ville) { return !ville.bDetruite; });
}

int ifnSommeTaillesVilles(const Pop& pop) {
    int sum = 0;
    for (const Ville& ville : pop.pLVilles) sum += ville.cTaille;
    return sum;
}

// Worked out in floating point, so the product cannot overflow an int before `Saturate`: factor 1
// and civilisation 2 give 2 * 3 * 1000 = 6000.
int ifnPopuParVille(const Pop& pop) {
    return Saturate((pop.race.aiCarac[CaracFacteurVille] + 1.0) * (pop.iCivilisation + 1.0) * 1000);
}

int ifnValeurHabitants(const Pop& pop, int inhabitants) {
    return MulDiv(inhabitants, pop.race.iValeurRace, pop.race.iPopuDepart);
}

// A starting population of 0 gives 0 instead of a division by zero. With a race value of 50 for
// 100 starting people, 150 inhabitants are worth 75.
double dfnValeurHabitants(const Pop& pop, int inhabitants) {
    if (pop.race.iPopuDepart == 0) return 0;
    return static_cast<double>(inhabitants) * pop.race.iValeurRace / pop.race.iPopuDepart;
}

int ifnTriPopsDieuBulle(int iIdDieu, int iIdBulle, int iIdNode, const RecordList<Bulle>& bulles,
                        ListeTri& tri) {
    tri.Clear();
    ListPopsOfBubble(iIdDieu, iIdBulle, iIdNode, bulles, tri);
    return tri.Count();
}

int ifnTriPopsDieu(int iIdDieu, int iIdBulle, int iIdNode, const RecordList<Bulle>& bulles, ListeTri& tri) {
    tri.Clear();
    iNbNodesTriPops = iIdBulle > 0 ? ListPopsOfBubble(iIdDieu, iIdBulle, iIdNode, bulles, tri)
                                   : ListPopsOfWorld(iIdDieu, iIdNode, bulles, tri);
    return tri.Count();
}

}  // namespace vanteris
