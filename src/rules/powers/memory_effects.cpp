// A god remembers its bubbles as it would have them: its own nodes, and only the people who believe in it.

#include "base/saturate.h"
#include "rules/powers/routines.h"
#include "rules/powers/upkeep_values.h"
#include "state/copies.h"

namespace vanteris {
namespace {

// Keeps only the permanent powers of the site's owner, then hands the site to the god with its sums at 0.
void Appropriate(Site& site, int iIdDieu) {
    IdleTick(Pump::Yes);
    RecordList<PouvPerm> kept = std::exchange(site.pLPouvPerm, {});
    kept.RemoveIf([&](const PouvPerm& pouvPerm) { return pouvPerm.iIdDieu != site.iIdDieu; });
    fnCopieListePouvPerm(kept, site.pLPouvPerm);
    site.pLActions.Clear();
    site.pLIdDieuxAgissant.Clear();
    site.pLIdDieuxAutorises.Clear();
    site.pLIdDieuxVoyants.Clear();
    site.iIdDieu = iIdDieu;
    site.iPopu = 0;
    site.iDegenes = 0;
}

void Appropriate(Communaute& people, int iIdDieu) {
    Appropriate(static_cast<Site&>(people), iIdDieu);
    people.pLFoi.Clear();
    people.pLDemandes.Clear();
}

void Idealise(Pop& pop, Ville& ville, int iIdDieu) {
    Foi believers = ifnRechFoiDieu(ville.pLFoi, iIdDieu);
    believers.schismatiques = believers.athees = believers.heretiques = 0;
    if (ville.bDetruite || ifnTotalFoi(believers) < 0) believers = {.iIdDieu = iIdDieu};

    Appropriate(ville, iIdDieu);
    fnAjouteFoi(ville.pLFoi, believers);
    // Written, not added: the population keeps the levels of its last city.
    fnAjouteFoi(pop.pLFoi, believers);
    ville.iPopu = ifnTotalFoi(believers);
    ville.iDegenes = ifnDegenesVille(pop, ville);
    if (ville.iPopu == 0) ville.bDetruite = 1;
    AddTo(pop.iPopu, ville.iPopu);
}

void Idealise(Pop& pop, int iIdDieu) {
    Appropriate(pop, iIdDieu);
    pop.pLCredo.Clear();
    for (Ville& ville : pop.pLVilles) Idealise(pop, ville, iIdDieu);
    if (pop.iPopu > 0) {
        pop.iDegenes = ifnDegenesPop(pop);
    } else {
        pop.bMorte = 1;
    }
}

void Idealise(Bulle& bulle, int iIdDieu) {
    Appropriate(bulle, iIdDieu);
    bulle.pLNodes.RemoveIf([=](const Node& node) { return node.iIdDieu != iIdDieu; });
    for (Node& node : bulle.pLNodes) {
        Appropriate(node, iIdDieu);
        for (Pop& pop : node.pLPop) {
            Idealise(pop, iIdDieu);
            AddTo(node.iPopu, pop.iPopu);
        }
        node.iDegenes = ifnDegenesNode(node);
        AddTo(bulle.iPopu, node.iPopu);
    }
    bulle.iDegenes = ifnDegenesBulle(bulle);
}

// The living cities that a god remembers come to know it, if only as its heretics.
void MakeKnown(Bulle& bulle, int iIdDieu) {
    for (Node& node : bulle.pLNodes) {
        if (node.iIdDieu != iIdDieu) continue;
        for (Pop& pop : node.pLPop) {
            for (Ville& ville : pop.pLVilles) ifnRechFoiDieu(ville.pLFoi, iIdDieu);
        }
    }
}

}  // namespace

int fnPouvUtilise_Memorisation(const Usage& use) {
    RecordList<Bulle>& memory = use.user.pLBullesMemorisation;
    memory.Clear();
    for (Bulle& bulle : use.partie.pLBulles) {
        if (bulle.iIdDieu != use.user.iIdent) continue;
        MakeKnown(bulle, use.user.iIdent);
        Idealise(memory.Append(bulle), use.user.iIdent);
    }
    return use.Done();
}

int fnPouvUtilise_Restauration(const Usage& use) {
    fnCopieListeBulle(use.user.pLBullesMemorisation, use.partie.pLBulles);
    use.user.pLBullesMemorisation.Clear();
    return use.Done();
}

}  // namespace vanteris
