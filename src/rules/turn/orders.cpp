// The host's replay of the orders that the players have sent: each player's in the order in which they were
// given, at the price that was paid for them.

#include <limits>
#include <map>
#include <span>
#include <tuple>
#include <utility>

#include "base/saturate.h"
#include "rules/deeds.h"
#include "rules/execution.h"
#include "rules/powers/costs.h"
#include "rules/powers/effects.h"
#include "rules/turn/phases.h"
#include "rules/turn/walks.h"
#include "state/creations.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// Turns the numbers that one player gave to its creations into the host's.
class Renumbering {
public:
    // `made` are the host's numbers, and `newest` the player's for the last of them. `place` is the host's.
    void Note(Creation kind, const Adresse& place, int newest, std::span<const int> made) {
        if (kind == Creation::Aucune || newest <= 0) return;
        // What the host could not make must not be mistaken for another player's creation.
        numbers_[KeyOf(kind, place, newest)] = std::numeric_limits<int>::max();
        for (auto number = made.rbegin(); number != made.rend(); ++number)
            numbers_[KeyOf(kind, place, newest--)] = *number;
    }

    void Apply(Action& order) const {
        Translate(Creation::Dieu, {}, order.iIdDieuCible);
        TranslatePlace(order.iIdBulleCible, order.iIdNodeCible, order.iIdPopCible);
        if (order.cClasse != ActionPouvoir && order.cClasse != ActionObjet) return;
        switch (order.iIdPouvoir) {
            case PouvTunnel73:
            case PouvTunnel74:
            case PouvTunnel75:
            case PouvTunnel76:
            case PouvMigrationPropre:
            case PouvMigrationEtrangere: TranslatePlace(order.iParam1, order.iParam2, order.iParam3); break;
            case PouvFusionBulles:
            case PouvServiteur: Translate(Creation::Bulle, {}, order.iParam1); break;
            default: break;
        }
    }

private:
    using Key = std::tuple<Creation, int, int, int>;

    static Key KeyOf(Creation kind, const Adresse& place, int number) {
        const bool inBulle = kind == Creation::Node || kind == Creation::Pop;
        return {kind, inBulle ? place.iIdBulle : 0, kind == Creation::Pop ? place.iIdNode : 0, number};
    }

    void Translate(Creation kind, const Adresse& place, int& number) const {
        if (const auto found = numbers_.find(KeyOf(kind, place, number)); found != numbers_.end())
            number = found->second;
    }

    void TranslatePlace(int& bulle, int& node, int& pop) const {
        Translate(Creation::Bulle, {}, bulle);
        Translate(Creation::Node, {bulle}, node);
        Translate(Creation::Pop, {bulle, node}, pop);
    }

    std::map<Key, int> numbers_;
};

// Somebody may have made a bubble under the number that was promised to this god.
void CreateGod(Action& order, Renumbering& numbers, Partie& partie) {
    const int promised = order.iIdBulleCible;
    if (partie.pLBulles.Find(promised)) order.iIdBulleCible = -1;
    fnPouvUtilise(PouvCreationDieu, nullptr, partie, order);
    if (const Dieu* dieu = partie.pLDieux.Find(order.iIdDieuCible))
        numbers.Note(Creation::Bulle, {}, promised, {&dieu->iSelBulle, 1});
}

// An observation that comes from no screen only tells where the god stands.
bool IsFree(const Action& use) {
    return use.cClasse == ActionObjet || use.iIdPouvoir == PouvDonObjet ||
           (use.iIdPouvoir == PouvObservation && use.cInter == InterAucun);
}

// The uses that have a screen of their own, which also counts what they cost.
bool CountsAsSpending(int power) {
    return power == PouvObservation || power == PouvCreationNode || power == PouvCreationNodeSpecial ||
           power == PouvCreationPop;
}

// Returns the fee that its screen charges.
int FinishSpecialNode(const Action& use, int number, Partie& partie) {
    Node* node = TrouveLieu(partie, {use.iIdBulleCible, number}).node;
    if (!node) return 0;
    if (!use.szNomNode.empty()) node->szNom = use.szNomNode;
    return SpecialNodeFee;
}

// Copies and mergers double the world, so a few dozen forged orders would fill the host's memory. No game
// that is really played comes near the limit.
bool WorldIsFull(Partie& partie) {
    constexpr std::size_t MaxRecords = 50'000;
    std::size_t records = partie.pLDieux.size();
    for (Bulle& bulle : partie.pLBulles)
        ForEachSite(bulle, [&](const Site& site, const Adresse&) { records += 1 + site.pLActions.size(); });
    return records >= MaxRecords;
}

void ReplayUse(Dieu& dieu, Action& use, Renumbering& numbers, Partie& partie) {
    RebaseTransfer(dieu, partie, use);
    const Action given = use;
    const std::size_t countBefore = NumbersBeside(given, partie).size();
    int cost = ifnCoutAction(use, partie);
    const int result = fnPouvUtilise(use.iIdPouvoir, &dieu, partie, use);
    // Only a combat prices a move after its effect.
    if (use.cInter == InterCombat) cost = ifnCoutAction(use, partie);
    if (use.iIdPouvoir == PouvCreationNodeSpecial) AddTo(cost, FinishSpecialNode(use, result, partie));
    if (IsFree(use)) cost = 0;
    AddTo(dieu.iFluxDivin, -cost);
    if (CountsAsSpending(use.iIdPouvoir)) AddTo(dieu.iFluxDepense, cost);

    const std::vector<int> after = NumbersBeside(given, partie);
    numbers.Note(CreationOf(given), AdresseCible(given), given.iIdObjetCible,
                 std::span(after).subspan(std::min(countBefore, after.size())));
}

void Replay(Action& order, Renumbering& numbers, Partie& partie) {
    // Under its number in the turn, it would overwrite an entry of its target's journal.
    order.iIdent = -1;
    if (order.cClasse == ActionPouvoir && order.iIdPouvoir == PouvCreationDieu)
        return CreateGod(order, numbers, partie);
    Dieu* dieu = partie.pLDieux.Find(order.iIdDieu);
    if (!dieu) return;

    numbers.Apply(order);
    iSelDieu = dieu->iIdent;
    switch (order.cClasse) {
        case ActionPouvoir:
        case ActionObjet: ReplayUse(*dieu, order, numbers, partie); break;
        case ActionAchat: AddTo(dieu->iFluxDepense, ifnExecuteAction(*dieu, order, partie)); break;
        case ActionCession: ifnExecuteAction(*dieu, order, partie); break;
        default: ApplyDeed(*dieu, order, partie); break;
    }
    if (order.cInterCible <= 0) return;
    dieu->cInter = order.cInterCible;
    if (dieu->cInter != InterDefaite && dieu->cInter != InterRestart) fnTestSommeilDieu(*dieu);
}

}  // namespace

void fnFinTour_TraiteActions(Partie& partie) {
    const int hostGod = iSelDieu;
    std::map<std::string, Renumbering> bySender;
    bool full = false;
    for (Action& order : std::exchange(partie.pLActionsTour, {})) {
        IdleTick(Pump::Yes);
        if (CreationOf(order) != Creation::Aucune) {
            full = full || WorldIsFull(partie);
            if (full) continue;
        }
        Replay(order, bySender[order.szIdZELM.str()], partie);
    }
    iSelDieu = hostGod;
}

}  // namespace vanteris
