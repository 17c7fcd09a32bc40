/*
 * Tells which kind of record a use of a power creates, and lists the numbers in the list that
 * receives it. NumbersBeside relies on CreationOf to choose the list, so a new creating power
 * needs its case there.
 */
#include "state/creations.h"

#include "state/partie.h"
#include "state/power_ids.h"

namespace vanteris {
namespace {

std::vector<int> Numbers(const auto& list) {
    std::vector<int> numbers;
    for (const auto& record : list) numbers.push_back(record.iIdent);
    return numbers;
}

}  // namespace

Creation CreationOf(const Action& use) {
    // Other classes create nothing here, even if their iIdPouvoir names a creating power.
    if (use.cClasse != ActionPouvoir && use.cClasse != ActionObjet) return Creation::Aucune;
    switch (use.iIdPouvoir) {
        case PouvImageMiroir:
        case PouvProjectionGuerre:
        case PouvServiteur:
        case PouvAscension: return Creation::Dieu;
        case PouvCreationBulle:
        case PouvCopieBulle: return Creation::Bulle;
        case PouvCreationNode:
        case PouvCreationNodeSpecial:
        case PouvCopieNode:
        // A merge counts as node creation, since it adds nodes to an existing bubble.
        case PouvFusionBulles: return Creation::Node;
        case PouvCreationPop:
        case PouvMigrationPropre:
        case PouvMigrationEtrangere: return Creation::Pop;
        default: return Creation::Aucune;
    }
}

std::vector<int> NumbersBeside(const Action& use, Partie& partie) {
    const Creation creation = CreationOf(use);
    if (creation == Creation::Aucune) return {};
    if (creation == Creation::Dieu) return Numbers(partie.pLDieux);
    if (creation == Creation::Bulle) return Numbers(partie.pLBulles);
    // Only nodes and populations need the place looked up. If it is not found, the result is empty
    // and SaveOrder writes -1.
    const Lieu lieu = TrouveCible(partie, use, partie.pLDieux.Find(use.iIdDieu));
    if (creation == Creation::Node && lieu.bulle) return Numbers(lieu.bulle->pLNodes);
    if (creation == Creation::Pop && lieu.node) return Numbers(lieu.node->pLPop);
    return {};
}

}  // namespace vanteris
