/*
 * Founds, razes and empties cities and moves people between them, keeping three things in step:
 * the city's faith list, its population's faith list, and the head counts and values summed along
 * the path of a `Lieu`. Changes of faith are worked out once, from the city, and then applied to
 * both lists. Razing only marks the record, so code that walks the cities must expect destroyed
 * ones.
 */
#include "state/ville.h"

#include <algorithm>

#include "base/names.h"
#include "base/random.h"
#include "base/saturate.h"
#include "state/batiments.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// `count` people out of `total`, taken from every level in proportion and rounded down.
Foi ShareOf(const Foi& foi, int count, int total) {
    Foi share{.iIdDieu = foi.iIdDieu};
    if (total <= 0) return share;
    for (auto niveau : NiveauxFoi) share.*niveau = MulDiv(count, foi.*niveau, total);
    return share;
}

// Those whom the rounding leaves over are drawn from the levels that still have someone.
Foi DrawRemoval(const Foi& foi, int count) {
    Foi removal = ShareOf(foi, count, ifnTotalFoi(foi));
    const auto canRise = [&](auto niveau) { return removal.*niveau < foi.*niveau; };
    // A draw that hits a level with nobody left is simply repeated, so the open levels have equal
    // chances whatever their size. The second test ends the loop when `count` exceeds the
    // believers there are.
    while (ifnTotalFoi(removal) < count && std::ranges::any_of(NiveauxFoi, canRise)) {
        const auto niveau = NiveauxFoi[Rand() % NiveauxFoi.size()];
        if (canRise(niveau)) ++(removal.*niveau);
    }
    return removal;
}

// Recounts a city from its faith after a migration, and carries the change up the tree.
void Recount(const Lieu& lieu, Ville& ville) {
    const int popu = ifnTotalFoi(ville.pLFoi.First());
    const int degenes = ifnValeurHabitants(*lieu.pop, popu);
    // The path stops at the population because the city's own figures are set directly below. The
    // differences need its old figures, so this comes before they are overwritten.
    Lieu{lieu.bulle, lieu.node, lieu.pop}.AjouteAuxSommes(std::int64_t{popu} - ville.iPopu,
                                                          std::int64_t{degenes} - ville.iDegenes);
    ville.iPopu = popu;
    ville.iDegenes = degenes;
    lieu.pop->iPopu = std::max(lieu.pop->iPopu, 0);
    lieu.pop->iDegenes = ifnValeurHabitants(*lieu.pop, lieu.pop->iPopu);
}

}  // namespace

Ville& ifnFondeVille(Node& node, Pop& pop, int founders, Partie& partie) {
    Ville& ville = pop.pLVilles.Add({});
    ville.szNom = fnNomAleatoire(GenreNom::Ville);
    ville.iTypePop = pop.iIdRace;
    ville.iIdPop = pop.iIdent;
    ville.iIdBulle = pop.iIdBulle;
    ville.iIdNode = pop.iIdNode;
    ville.iIdDieu = pop.iIdDieu;

    const Foi foi{.iIdDieu = ville.iIdDieu, .pieux = founders};
    fnAjouteFoi(ville.pLFoi, foi);
    fnAjouteNiveauxFoi(pop.pLFoi, foi);
    Bulle* bulle = node.iIdBulle > 0 ? partie.pLBulles.Find(node.iIdBulle) : nullptr;
    Lieu{bulle, &node, &pop, &ville}.AjouteAuxSommes(founders, ifnValeurHabitants(pop, founders));

    if (pop.iStyle < 0) {
        pop.iStyle =
            ifnChoisitBatiments(node.cClasseNode, node.iTypeNode, pop.race.aiCarac[CaracCivilisationMax]);
    }
    ville.iStyle = pop.iStyle;
    ville.iLoyaute = pop.iLoyaute;
    ville.OuvreA(ville.iIdDieu);
    return ville;
}

void ChangeFoiVille(Pop& pop, Ville& ville, const Foi& change) {
    const RecordList<Foi> changes = fnConvertitFoi(change.iIdDieu, ville.pLFoi, change);
    fnAjouteListeFoi(ville.pLFoi, changes);
    fnAjouteListeFoi(pop.pLFoi, changes);
}

void RaseVille(const Lieu& lieu) {
    Ville& ville = *lieu.ville;
    if (AdresseSelection() == AdresseDe(ville)) iSelVille = -1;

    // The god's entire following is turned into a negative change, so that `ChangeFoiVille` can
    // also settle what it means for the other gods.
    Foi loss = ifnRechFoiDieu(ville.pLFoi, ville.iIdDieu);
    for (auto niveau : NiveauxFoi) loss.*niveau = SatSub(0, loss.*niveau);
    ChangeFoiVille(*lieu.pop, ville, loss);

    const std::int64_t value = Saturate(dfnValeurHabitants(*lieu.pop, ville.iPopu));
    // The path leaves out the city, so the razed record keeps its last head count.
    Lieu{lieu.bulle, lieu.node, lieu.pop}.AjouteAuxSommes(-std::int64_t{ville.iPopu}, -value);
    ville.bDetruite = 1;
}

void fnDetruitVille(Pop& pop, int iIdVille) {
    const Lieu lieu = TrouveLieu(PartieEnCours, AdresseDe(pop), PartieEnCours.pLDieux.Find(pop.iIdDieu));
    Ville* ville = ifnRechVille_Nr(iIdVille, pop.pLVilles);
    // A razed city still carries its head count; razing it again would subtract its people twice.
    if (!lieu.node || !ville || ville->bDetruite) return;
    RaseVille({lieu.bulle, lieu.node, &pop, ville});
    if (pop.iPopu <= 0) fnTuePop(*lieu.node, pop.iIdent);
}

void fnRetireHabitantsVille(Bulle* bulle, Node& node, Pop& pop, Ville& ville, int count) {
    count = std::max(std::min(count, ville.iPopu), 0);
    const Foi removal = DrawRemoval(ifnRechFoiDieu(ville.pLFoi, ville.iIdDieu), count);
    const RecordList<Foi> changes = fnConvertitFoi(ville.iIdDieu, ville.pLFoi, removal);
    fnRetireListeFoi(ville.pLFoi, changes);
    fnRetireListeFoi(pop.pLFoi, changes);

    // Taken before the sums change, as both terms need the old head count: removing 200 from 500
    // gives the value of 300 less the value of 500.
    const double change = dfnValeurHabitants(pop, ville.iPopu - count) - dfnValeurHabitants(pop, ville.iPopu);
    Lieu{bulle, &node, &pop, &ville}.AjouteAuxSommes(-count, Saturate(change));
}

bool DeplaceHabitants(int count, const Lieu& from, const Lieu& to) {
    Ville& source = *from.ville;
    Ville& target = *to.ville;
    const int total = ifnTotalFoi(source.pLFoi.First());
    RecordList<Foi> moved;
    for (const Foi& foi : source.pLFoi) {
        // The first faith record gives the number of inhabitants, and every god's record is split
        // by that same ratio. Moving 300 of 1200 takes 300 * 400 / 1200 = 100 from a level of 400.
        // A larger `count` is cut to the total.
        moved.Append(ShareOf(foi, std::min(count, total), total));
        IdleTick(Pump::Yes);
    }
    // Nothing has been written yet, so giving up here leaves both cities as they were.
    if (ifnTotalFoi(moved.First()) <= 0) return false;

    fnRetireListeFoi(source.pLFoi, moved);
    fnRetireListeFoi(from.pop->pLFoi, moved);
    Recount(from, source);
    fnAjouteListeFoi(target.pLFoi, moved);
    fnAjouteListeFoi(to.pop->pLFoi, moved);
    Recount(to, target);
    return true;
}

void fnMigreHabitants(int count, Ville& source, Ville& target, Partie& partie, int cClasseNodeSource) {
    Dieu* dieu = ifnRechDieu_Nr(source.iIdDieu, partie.pLDieux);
    if (!dieu) return;
    // In the nursery case the address names `BulleNursery` instead of the city's bubble number,
    // and the lookup is also given the god.
    const Lieu from = cClasseNodeSource == NodeNursery
                          ? TrouveLieu(partie, {BulleNursery, source.iIdNode, source.iIdPop}, dieu)
                          : TrouveLieu(partie, AdresseDe(source));
    const Lieu to = TrouveLieu(partie, AdresseDe(target));
    if (!from.pop || !to.pop) return;

    if (!DeplaceHabitants(count, {from.bulle, from.node, from.pop, &source},
                          {to.bulle, to.node, to.pop, &target}))
        return;
    for (Ville& ville : from.pop->pLVilles) {
        if (ville.iPopu == 0) ville.bDetruite = 1;
    }
    if (to.pop->iPopu == 0) to.pop->bMorte = 1;
}

}  // namespace vanteris
