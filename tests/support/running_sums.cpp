/*
 * Recounts the inhabitants and degenes of each population, node and bubble from the level below
 * and compares them with the stored sums. Tallies walks the game once and yields one record per
 * place; the public functions differ only in what they look for in it. The tallies point into the
 * game, which must outlive them.
 */
#include "support/running_sums.h"

#include <cstdlib>
#include <limits>
#include <vector>

#include "base/text.h"
#include "state/partie.h"

namespace vanteris::test {
namespace {

// A place, and the totals of what it holds.
struct Tally {
    std::string name;
    const Site* site;
    bool hasOwnValue;
    // Wider than the int fields added up: two cities of 2,000,000,000 would already overflow an
    // int.
    long long popu = 0;
    long long degenes = 0;

    void Count(const Site& part) {
        popu += part.iPopu;
        degenes += part.iDegenes;
    }
};

void TallyNode(std::vector<Tally>& tallies, const std::string& parent, const Node& node) {
    Tally ofNode{Format("%s node %d", parent, node.iIdent), &node, true};
    for (const Pop& pop : node.pLPop) {
        Tally ofPop{Format("%s population %d", ofNode.name, pop.iIdent), &pop, false};
        for (const Ville& ville : pop.pLVilles) {
            if (!ville.bDetruite) ofPop.Count(ville);
        }
        tallies.push_back(ofPop);
        // Adds the stored sum of the population and not the recount in ofPop, so an error is
        // reported where it arises and not again at each level above.
        ofNode.Count(pop);
    }
    tallies.push_back(ofNode);
}

std::vector<Tally> Tallies(const Partie& partie) {
    std::vector<Tally> tallies;
    for (const Bulle& bulle : partie.pLBulles) {
        Tally ofBulle{Format("bubble %d", bulle.iIdent), &bulle, true};
        for (const Node& node : bulle.pLNodes) {
            TallyNode(tallies, ofBulle.name, node);
            ofBulle.Count(node);
        }
        tallies.push_back(ofBulle);
    }
    for (const Dieu& dieu : partie.pLDieux) {
        // Nursery nodes belong to no bubble; the god's number keeps their names distinct, as
        // OwnValues uses names for keys.
        for (const Node& node : dieu.pLNursery)
            TallyNode(tallies, Format("nursery of god %d", dieu.iIdent), node);
    }
    return tallies;
}

}  // namespace

std::string InhabitantFaults(const Partie& partie) {
    std::string faults;
    for (const Tally& tally : Tallies(partie)) {
        if (tally.site->iPopu != tally.popu)
            faults +=
                Format("%s counts %d inhabitants but holds %d\n", tally.name, tally.site->iPopu, tally.popu);
    }
    return faults;
}

OwnValues::OwnValues(const Partie& partie) {
    for (const Tally& tally : Tallies(partie)) {
        // A node with 190 degenes over populations of 90 has 100 of its own. Populations are left
        // out, having none.
        if (tally.hasOwnValue) values_[tally.name] = tally.site->iDegenes - tally.degenes;
    }
}

std::string OwnValues::Faults(const Partie& later, int rounding) const {
    std::string faults;
    // The loop keeps the temporary alive. Places found in only one of the states are passed over,
    // so founding or losing one is no fault.
    for (const auto& [name, value] : OwnValues(later).values_) {
        const auto earlier = values_.find(name);
        if (earlier != values_.end() && std::abs(earlier->second - value) > rounding)
            faults += Format("the own value of %s went from %d to %d\n", name, earlier->second, value);
    }
    return faults;
}

bool HasSaturatedSum(const Partie& partie) {
    // A sum held at the limit differs from its 64-bit recount, so InhabitantFaults reports it;
    // this tells a test to expect that.
    return std::ranges::any_of(Tallies(partie), [](const Tally& tally) {
        return std::max(tally.site->iPopu, tally.site->iDegenes) == std::numeric_limits<int>::max();
    });
}

}  // namespace vanteris::test
