// Who owns the populations, the nodes and the bubbles.

#include <map>
#include <tuple>

#include "base/sphere_geometry.h"
#include "rules/turn/phases.h"
#include "rules/turn/walks.h"

namespace vanteris {
namespace {

bool IsInPlay(int iIdDieu, const Partie& partie) {
    const Dieu* dieu = iIdDieu > 0 ? partie.pLDieux.Find(iIdDieu) : nullptr;
    return dieu && !dieu->bElimine;
}

// The god in play that the people believes in most; of equals, the lowest number. False when it knows of
// none.
bool PassToHeir(Pop& pop, const Partie& partie) {
    const auto claim = [](const Foi& foi) { return std::pair(dfnScoreFoi(foi), -foi.iIdDieu); };
    const Foi* best = nullptr;
    for (const Foi& foi : pop.pLFoi) {
        if (IsInPlay(foi.iIdDieu, partie) && (!best || claim(foi) > claim(*best))) best = &foi;
    }
    if (best) DonnePopA(pop, best->iIdDieu);
    return best;
}

// The lost god reborn, or a new robot when nothing is left of it.
const Dieu& RaiseGod(int iIdLost, Partie& partie) {
    const Dieu* lost = partie.pLDieux.Find(iIdLost);
    if (!lost) return ifnCreeDieu(partie, -1, BulleNursery, DieuRobot);
    Dieu& reborn = ifnCopieDieu(*lost, partie.pLDieux);
    // The lost god's seat stays with it: the copy takes none. It keeps the kind and the flux, so that in want
    // it is eliminated in its turn rather than helped as a robot is.
    reborn.szIdZELM = "";
    return reborn;
}

void ConvertWholly(Pop& pop, int iIdDieu) {
    fnAjouteFoi(pop.pLFoi, {.iIdDieu = iIdDieu, .pieux = pop.iPopu});
    for (Ville& ville : pop.pLVilles) fnAjouteFoi(ville.pLFoi, {.iIdDieu = iIdDieu, .pieux = ville.iPopu});
    DonnePopA(pop, iIdDieu);
}

// The orphan decides for the lost god's other peoples on the node: they follow it to a god that it raises,
// and otherwise look for heirs of their own.
void Adopt(Pop& orphan, Node& node, Partie& partie) {
    const int iIdLost = orphan.iIdDieu;
    const Dieu* raised = PassToHeir(orphan, partie) ? nullptr : &RaiseGod(iIdLost, partie);
    for (Pop& pop : node.pLPop) {
        if (pop.iIdDieu != iIdLost) continue;
        if (raised) {
            ConvertWholly(pop, raised->iIdent);
        } else {
            PassToHeir(pop, partie);
        }
    }
}

// Of two cities as near, that of the lower population number. Flat nodes are measured as globes here.
const Pop* NearestToAnchor(const Node& node) {
    const SpherePoint anchor =
        SpherePointAt(RadiansToHalfDegrees(node.dAncreAzim), RadiansToHalfDegrees(node.dAncreTang));
    const Pop* nearest = nullptr;
    double least = 0;
    for (const Pop& pop : node.pLPop) {
        for (const Ville& ville : pop.pLVilles) {
            if (ville.bDetruite == 1) continue;
            if (node.pLPop.size() == 1) return &pop;
            const double distance = SquaredDistance(SpherePointOf(ville.dAzim, ville.dTang), anchor);
            if (nearest && std::tie(distance, pop.iIdent) >= std::tie(least, nearest->iIdent)) continue;
            nearest = &pop;
            least = distance;
        }
    }
    return nearest;
}

// Most nodes, then the highest value, then the lowest number.
void fnProprietaireBulle(Bulle& bulle) {
    std::map<int, std::pair<int, std::int64_t>> holdings;
    for (const Node& node : bulle.pLNodes) {
        if (node.cClasseNode == NodeCentre || node.iIdDieu <= 0) continue;
        auto& [nodes, value] = holdings[node.iIdDieu];
        ++nodes;
        value += node.iDegenes;
    }
    if (holdings.empty()) return;
    bulle.iIdDieu =
        std::ranges::max_element(holdings, {}, [](const auto& held) { return held.second; })->first;
    for (Node& node : bulle.pLNodes) {
        if (node.cClasseNode == NodeCentre) node.iIdDieu = bulle.iIdDieu;
    }
}

}  // namespace

void fnFinTour_PopsOrphelines(Partie& partie) {
    ForEach(partie.pLBulles, [&](Bulle& bulle) {
        ForEach(bulle.pLNodes, [&](Node& node) {
            for (Pop& pop : node.pLPop) {
                if (!IsInPlay(pop.iIdDieu, partie)) Adopt(pop, node, partie);
            }
        });
    });
}

void fnFinTour_ProprietaireNodes(Partie& partie, TourMsg tour) {
    ForEachNode(partie, [&](const Bulle& bulle, Node& node) {
        const Pop* nearest = NearestToAnchor(node);
        if (!nearest || nearest->iIdDieu == node.iIdDieu) return;
        if (node.iIdDieu > 0) {
            fnRazVarMsg(partie.iCptTour);
            VarMsg.SetPlace({bulle.iIdent, node.iIdent});
            EcrireVarMsg(node.iIdDieu, "IN000701", partie, tour);
        }
        node.iIdDieu = nearest->iIdDieu;
    });
}

void fnFinTour_ProprietaireBulles(Partie& partie) {
    ForEach(partie.pLBulles, [](Bulle& bulle) {
        const Node* first =
            bulle.pLNodes.FindIf([](const Node& node) { return node.cClasseNode != NodeCentre; });
        if (first && first->iIdDieu != bulle.iIdDieu) fnProprietaireBulle(bulle);
    });
}

}  // namespace vanteris
