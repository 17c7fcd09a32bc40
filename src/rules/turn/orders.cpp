// The host's replay of the orders that the players have sent.

#include <span>
#include <vector>

#include "base/saturate.h"
#include "rules/execution.h"
#include "rules/observation.h"
#include "rules/powers/costs.h"
#include "rules/powers/effects.h"
#include "rules/turn/phases.h"
#include "state/partie.h"

namespace vanteris {
namespace {

// Players number what they create on their own machines, and the host may number it otherwise. `action` gets
// the host's numbers; references are always matched on those that were `sent`.
struct Order {
    const Action sent;
    Action action;
};

// The fields by which an action names a bubble, a node in it and a population on that.
using Reference = std::array<int Action::*, 3>;
constexpr Reference Target = {&Action::iIdBulleCible, &Action::iIdNodeCible, &Action::iIdPopCible};
constexpr Reference TunnelStart = {&Action::iParam1, &Action::iParam2, &Action::iParam3};

// Indexes of a `Reference`.
enum Depth { DepthBulle, DepthNode, DepthPop };

struct Creation {
    PowerId power;
    Depth depth;
};
constexpr std::array<Creation, 4> Creations = {{
    {PouvCreationBulle, DepthBulle},
    {PouvCreationNode, DepthNode},
    {PouvCreationNodeSpecial, DepthNode},
    {PouvCreationPop, DepthPop},
}};

// Null unless the use creates a place of the world. What is made in a nursery waits for its turn.
const Creation* CreationOf(const Action& use) {
    const auto found = std::ranges::find(Creations, use.iIdPouvoir, &Creation::power);
    if (found == Creations.end()) return nullptr;
    return found->depth == DepthBulle || use.iIdBulleCible != BulleNursery ? &*found : nullptr;
}

bool IsTunnel(const Action& action) {
    return action.iIdPouvoir >= PouvTunnel73 && action.iIdPouvoir <= PouvTunnel76;
}

// Points the same god's later orders at the number that its creation has really taken.
void Renumber(std::span<Order> later, const Action& creation, Depth depth, int number) {
    if (creation.*Target[depth] <= 0) return;
    const auto names = [&](const Action& sent, const Reference& reference) {
        for (int level = DepthBulle; level <= depth; ++level) {
            if (sent.*reference[level] != creation.*Target[level]) return false;
        }
        return true;
    };
    for (auto& [sent, action] : later) {
        if (sent.iIdDieu != creation.iIdDieu) continue;
        if (names(sent, Target)) {
            action.*Target[depth] = number;
        } else if (IsTunnel(sent) && names(sent, TunnelStart)) {
            action.*TunnelStart[depth] = number;
        }
    }
}

// An order that creates a god or a place takes effect ahead of the others, and is marked `bIntegree`.
void CreateEarly(Order& order, std::span<Order> later, Partie& partie) {
    Action& action = order.action;
    if (action.cClasse != ActionPouvoir) return;
    if (action.iIdPouvoir == PouvCreationDieu) {
        action.bIntegree = 1;
        fnPouvUtilise(PouvCreationDieu, nullptr, partie, action);
        return;
    }
    const Creation* creation = CreationOf(action);
    Dieu* dieu = partie.pLDieux.Find(action.iIdDieu);
    if (!creation || !dieu) return;
    action.bIntegree = 1;
    const int number = fnPouvUtilise(creation->power, dieu, partie, action);
    Renumber(later, order.sent, creation->depth, number);
}

void Replay(Action& action, Partie& partie) {
    Dieu* dieu = partie.pLDieux.Find(action.iIdDieu);
    if (!dieu) return;
    if (action.bIntegree) {
        const int cost = ifnCoutAction(action, partie);
        AddTo(dieu->iFluxDivin, -cost);
    } else {
        ifnExecuteAction(*dieu, action, partie);
    }
    if (action.cInterCible > 0) {
        dieu->cInter = static_cast<std::int8_t>(
            ifnChangeInter(action.cInter, action.cInterCible, action.iIdBulleCible, action.iIdNodeCible,
                           action.iIdPopCible, action.iIdVilleCible, dieu, false));
    }
}

}  // namespace

void fnFinTour_TraiteActions(Partie& partie) {
    std::vector<Order> orders;
    for (const Action& action : partie.pLActionsTour) orders.push_back({action, action});
    partie.pLActionsTour.Clear();

    for (std::size_t index = 0; index < orders.size(); ++index)
        CreateEarly(orders[index], std::span(orders).subspan(index + 1), partie);
    for (Order& order : orders) {
        IdleTick(Pump::Yes);
        Replay(order.action, partie);
    }
}

}  // namespace vanteris
