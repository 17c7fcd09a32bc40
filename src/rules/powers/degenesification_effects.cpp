// A god dissolves places: it recovers 40 to 69 percent of their value, and the rest feeds chaos.

#include "base/random.h"
#include "base/saturate.h"
#include "rules/powers/routines.h"
#include "state/tumul.h"

namespace vanteris {
namespace {

class Dissolution {
public:
    explicit Dissolution(const Usage& use) : use_(use) {}

    bool IsUsers(const Site& site) const { return site.iIdDieu == use_.user.iIdent; }

    // The user's share is drawn on `recoverable`; chaos gets all that is left of the site's value.
    void Recover(const Site& site, std::int64_t recoverable) {
        const double fraction = (Rand() % 30 + 40) / 100.0;
        const int share = Saturate(static_cast<double>(recoverable) * fraction);
        gain_ += share;
        chaos_ += std::int64_t{site.iDegenes} - share;
    }

    // Another god's people goes to chaos whole, without a draw.
    void Dissolve(const Pop& pop) {
        if (IsUsers(pop)) {
            Recover(pop, pop.iDegenes);
        } else {
            chaos_ += pop.iDegenes;
        }
    }

    void RecoverBareNode(const Node& node) {
        std::int64_t bare = node.iDegenes;
        for (const Pop& pop : node.pLPop) bare -= pop.iDegenes;
        Recover(node, bare);
    }

    int PayOut() const {
        AddTo(use_.user.iFluxDivin, gain_);
        fnNourritTumul(use_.partie, use_.action, Saturate(chaos_));
        return use_.Done();
    }

private:
    const Usage& use_;
    std::int64_t gain_ = 0;
    std::int64_t chaos_ = 0;
};

// A place already destroyed lingers until the clean-up, and must not pay twice.
int DissolveBulle(const Usage& use, Bulle* bulle) {
    if (!bulle || bulle->bDetruite) return 0;
    Dissolution dissolution(use);
    for (const Node& node : bulle->pLNodes) {
        if (!dissolution.IsUsers(node)) continue;
        for (const Pop& pop : node.pLPop) dissolution.Dissolve(pop);
        dissolution.RecoverBareNode(node);
    }
    bulle->bDetruite = 1;
    return dissolution.PayOut();
}

void DissolveLivingNode(Dissolution& dissolution, Node& node) {
    node.bDetruit = 1;
    for (Pop& pop : node.pLPop) {
        if (pop.bMorte) continue;
        if (dissolution.IsUsers(pop)) pop.bMorte = 1;
        dissolution.Dissolve(pop);
    }
    dissolution.RecoverBareNode(node);
}

}  // namespace

// The node's value includes its populations', which then count a second time.
int fnPouvUtilise_DegenesNode(const Usage& use) {
    const Lieu lieu = use.Target();
    if (!lieu.node || lieu.node->bDetruit || lieu.bulle->bDetruite) return 0;
    Dissolution dissolution(use);
    dissolution.Recover(*lieu.node, lieu.node->iDegenes);
    for (const Pop& pop : lieu.node->pLPop) dissolution.Dissolve(pop);
    lieu.node->bDetruit = 1;
    return dissolution.PayOut();
}

int fnPouvUtilise_DegenesBulle(const Usage& use) { return DissolveBulle(use, use.Target().bulle); }

int fnPouvUtilise_DegenesBulleCible(const Usage& use) {
    return DissolveBulle(use, use.partie.pLBulles.Find(use.action.iParam1));
}

int fnPouvUtilise_DegenesTout(const Usage& use) {
    Dissolution dissolution(use);
    for (Bulle& bulle : use.partie.pLBulles) {
        if (!dissolution.IsUsers(bulle) || bulle.bDetruite) continue;
        bulle.bDetruite = 1;
        for (Node& node : bulle.pLNodes) {
            if (dissolution.IsUsers(node) && !node.bDetruit) DissolveLivingNode(dissolution, node);
        }
    }
    return dissolution.PayOut();
}

int fnPouvUtilise_Heritage(const Usage& use) {
    const Bulle* last = use.partie.pLBulles.Last();
    return use.Done(last ? last->iDegenes / 10 : 0);
}

}  // namespace vanteris
