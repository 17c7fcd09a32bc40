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

constexpr int CandidatesPerIdleTick = 256;

struct Keys {
    int score = 0;
    int cost = 0;
    int draw = 0;

    auto operator<=>(const Keys&) const = default;  // NOLINT(modernize-use-nullptr): holds no null to replace
};

constexpr Keys BeyondAll{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0};

struct Entry {
    Keys keys;
    const Candidate* candidate = nullptr;

    bool IsDeed() const { return candidate->cClasse != ActionReponse; }
};

// Most candidates differ only by a target that their cost ignores. Nothing changes while they are priced.
class Tariff {
public:
    Tariff(const Dieu& dieu, Partie& partie) : dieu_(dieu), partie_(partie) { flat_.fill(Unknown); }

    int CostOf(const Candidate& candidate) {
        if (candidate.cClasse == ActionReponse) return 0;
        if (candidate.cClasse == ActionAchat) return candidate.pouvoir->iCoutAchat;
        if (candidate.race)
            return Remembered(byRace_.try_emplace(candidate.race, Unknown).first->second, candidate);
        const int power = candidate.pouvoir->iIdent;
        if (power < 0 || power > LastPowerId) return Price(candidate);
        return flat_[power] != Unknown || HasFlatCost(power) ? Remembered(flat_[power], candidate)
                                                             : Price(candidate);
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

// The candidates that the god can pay without falling asleep, yet to be drawn.
std::vector<Entry> ScoreAffordable(const Dieu& dieu, Partie& partie, std::span<const Candidate> candidates) {
    const int means = SatSub(dieu.iFluxDivin, dieu.iSeuilSommeil);
    Tariff tariff(dieu, partie);
    std::vector<Entry> entries;
    entries.reserve(candidates.size());
    for (const Candidate& candidate : candidates) {
        if ((&candidate - candidates.data()) % CandidatesPerIdleTick == 0) IdleTick(Pump::Yes);
        const int cost = tariff.CostOf(candidate);
        if (cost < means)
            entries.push_back({{candidate.cClasse == ActionAchat ? cost : 0, cost}, &candidate});
    }
    return entries;
}

// A draw for each. Unless a deed is as cheap as they are, all answers rank before every deed, whatever they
// draw: the first of each place then speaks for the others.
std::vector<Entry> DrawLots(const std::vector<Entry>& scored) {
    const bool answersCompete = std::ranges::any_of(
        scored, [](const Entry& entry) { return entry.IsDeed() && entry.keys.cost <= 0; });
    std::vector<Entry> entries;
    entries.reserve(scored.size());
    for (Entry entry : scored) {
        const int drawn = answersCompete ? entry.candidate->count : 1;
        for (int i = 0; i < drawn; ++i) {
            entry.keys.draw = Rand() % 100;
            entries.push_back(entry);
        }
        if (drawn < entry.candidate->count) SkipRand(entry.candidate->count - drawn);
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
    for (int index = 0; index < std::ssize(entries); ++index) {
        const Keys& keys = entries[index].keys;
        if (keys < least || (keys >= best && keys <= runnerUp))
            fnAjouteTri(shortlist, keys.score, keys.cost, keys.draw, index);
        least = std::min(least, keys);
    }
    return shortlist;
}

}  // namespace

Choice ChooseCandidate(const Dieu& dieu, Partie& partie, std::span<const Candidate> candidates) {
    const std::vector<Entry> entries = DrawLots(ScoreAffordable(dieu, partie, candidates));
    Keys best = BeyondAll;
    for (const Entry& entry : entries) {
        if (entry.keys < best && entry.IsDeed()) best = entry.keys;
    }

    Choice choice;
    for (const Tri& ranked : Shortlist(entries, best).InOrder(OrdreTri::Croissant)) {
        const Entry& entry = entries[ranked.iIdent];
        if (choice.best) return {choice.best, entry.candidate};
        if (entry.IsDeed()) choice.best = entry.candidate;
    }
    return choice;
}

}  // namespace vanteris
