#include "rules/robots/choice.h"

#include <compare>
#include <limits>
#include <map>

#include "base/random.h"
#include "base/saturate.h"
#include "rules/powers/costs.h"
#include "state/partie.h"

namespace vanteris {
namespace {

constexpr std::size_t CandidatesPerIdleTick = 256;

struct Keys {
    int score = 0;
    int cost = 0;
    int draw = 0;

    auto operator<=>(const Keys&) const = default;
};

constexpr Keys BeyondAll{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0};

struct Entry {
    Keys keys;
    int index = 0;  // among the candidates
};

// Most candidates differ only by a target that their cost ignores. Nothing changes while they are priced.
class Tariff {
public:
    Tariff(const Dieu& dieu, Partie& partie) : dieu_(dieu), partie_(partie) { flat_.fill(Unknown); }

    int CostOf(const Candidate& candidate) {
        if (candidate.cClasse == ActionReponse) return 0;
        if (candidate.cClasse == ActionAchat) return candidate.pouvoir->iCoutAchat;
        if (candidate.race) return Remembered(byRace_.try_emplace(candidate.race, Unknown).first->second, candidate);
        const int power = candidate.pouvoir->iIdent;
        if (power < 0 || power > LastPowerId) return Price(candidate);
        return flat_[power] != Unknown || HasFlatCost(power) ? Remembered(flat_[power], candidate) : Price(candidate);
    }

private:
    static constexpr int Unknown = -1;

    int Price(const Candidate& candidate) {
        return CostOfUse(*candidate.pouvoir, dieu_, partie_, ActionOf(candidate, dieu_));
    }
    int Remembered(int& cost, const Candidate& candidate) {
        if (cost == Unknown) cost = Price(candidate);
        return cost;
    }

    const Dieu& dieu_;
    Partie& partie_;
    std::array<int, LastPowerId + 1> flat_{};
    std::map<const DefRace*, int> byRace_;
};

// The candidates that the god can pay without falling asleep.
std::vector<Entry> ScoreAffordable(const Dieu& dieu, Partie& partie, std::span<const Candidate> candidates) {
    const int means = SatSub(dieu.iFluxDivin, dieu.iSeuilSommeil);
    Tariff tariff(dieu, partie);
    std::vector<Entry> entries;
    entries.reserve(candidates.size());
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        if (index % CandidatesPerIdleTick == 0) IdleTick(Pump::Yes);
        const int cost = tariff.CostOf(candidates[index]);
        if (cost >= means) continue;
        const int score = candidates[index].cClasse == ActionAchat ? cost : 0;
        entries.push_back({{score, cost, Rand() % 100}, static_cast<int>(index)});
    }
    return entries;
}

// In a sort list, the place of an entry among its equals depends only on the oldest entry and on the lesser
// ones that came before it. So a list of the contenders, and of each entry that was the least when it came,
// orders the contenders as the whole list would.
ListeTri Shortlist(const std::vector<Entry>& entries, const Keys& best) {
    Keys runnerUp = BeyondAll;
    for (const Entry& entry : entries) {
        if (entry.keys > best) runnerUp = std::min(runnerUp, entry.keys);
    }
    ListeTri shortlist;
    Keys least = BeyondAll;
    for (const auto& [keys, index] : entries) {
        if (keys < least || (keys >= best && keys <= runnerUp))
            fnAjouteTri(shortlist, keys.score, keys.cost, keys.draw, index);
        least = std::min(least, keys);
    }
    return shortlist;
}

}  // namespace

Choice ChooseCandidate(const Dieu& dieu, Partie& partie, std::span<const Candidate> candidates) {
    const auto isDeed = [&](int index) { return candidates[index].cClasse != ActionReponse; };
    const std::vector<Entry> entries = ScoreAffordable(dieu, partie, candidates);
    Keys best = BeyondAll;
    for (const Entry& entry : entries) {
        if (entry.keys < best && isDeed(entry.index)) best = entry.keys;
    }

    const std::vector<Tri> ranking = Shortlist(entries, best).InOrder(OrdreTri::Croissant);
    const auto first = std::ranges::find_if(ranking, isDeed, &Tri::iIdent);
    if (first == ranking.end()) return {};
    const auto second = std::next(first);
    return {&candidates[first->iIdent], second == ranking.end() ? nullptr : &candidates[second->iIdent]};
}

}  // namespace vanteris
