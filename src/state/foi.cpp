/*
 * Measures how a people is divided between levels of faith, and shifts that division. As the
 * records of a list all count the same people, a change for one god has to be matched in the
 * others: `fnConvertitFoi` turns it into one change per record, and `fnAjouteListeFoi` applies
 * them. `fnDeriveFoi` draws its change at random and sends it down the same path. Sums are made in
 * 64 bits and saturated when they go back to an int.
 */
#include "state/foi.h"

#include <algorithm>
#include <cstdint>

#include "base/random.h"
#include "base/saturate.h"

namespace vanteris {
namespace {

// What one believer adds to the score by rising one level.
constexpr int ScorePerStep = 5;

std::int64_t Total(const Foi& foi) {
    std::int64_t total = 0;
    for (auto niveau : NiveauxFoi) total += foi.*niveau;
    return total;
}

// Each level is worth 5 more than the one below it, which is what `ScorePerStep` relies on.
// Atheists and heretics are worth nothing.
std::int64_t Score(const Foi& foi) {
    return std::int64_t{20} * foi.adorateurs + std::int64_t{15} * foi.pieux + std::int64_t{10} * foi.fideles +
           std::int64_t{5} * foi.schismatiques;
}

void AddLevels(Foi& foi, const Foi& change) {
    for (auto niveau : NiveauxFoi) AddTo(foi.*niveau, change.*niveau);
}

// One god's heretics and schismatics are the others' believers, in proportion to their `weight`.
Foi ChangeForRival(int iIdDieu, double weight, const Foi& change) {
    // Example with a weight of 0.5: 60 heretics turned faithful cost the rival 10 pious and 20
    // faithful, and bring it 60 - 30 = 30 heretics.
    const double believers = static_cast<double>(change.adorateurs) + change.pieux + change.fideles;
    Foi rival{.iIdDieu = iIdDieu};
    rival.pieux = Saturate(weight / 3 * change.heretiques);
    rival.fideles = Saturate(2 * weight / 3 * change.heretiques + change.schismatiques * weight);
    rival.heretiques =
        Saturate(believers + change.heretiques * (1 - weight) + change.schismatiques * (1 - weight));
    // Atheists take up the remainder, rounding included, so that the rival's record changes by as
    // many people as the god's own.
    rival.athees = Saturate(Total(change) - Total(rival));
    return rival;
}

// The draws of a drift, counted by their outcome, 1 to 5, at index 0 to 4.
struct DriftDraws {
    std::array<int, 5> outcomes{};
    int toHeretics = 0;  // of the third outcomes of a fall
};

// A large people takes millions of draws, so they are only tallied, with few branches to mispredict.
DriftDraws DrawDrift(std::int64_t moves, const std::array<int, 5>& effective, bool drawHeretics) {
    constexpr unsigned DrawsPerIdleTick = 1024;
    DriftDraws draws;
    // Only effective outcomes use up moves, so the loop makes more draws than moves. At least one
    // entry of `effective` must be 1, or it would never end.
    for (unsigned drawn = 0; moves > 0; ++drawn) {
        if (drawn % DrawsPerIdleTick == 0) IdleTick();
        const int outcome = Rand() % 5;
        draws.outcomes[outcome] += effective[outcome];
        moves -= effective[outcome];
        // The second draw is made only for a fall, so a rise uses one random number per draw.
        if (drawHeretics && outcome == 2) draws.toHeretics += Rand() % 2;
    }
    return draws;
}

// Each outcome moves one believer up one level, so the levels sum to 0. With 3 to pious, 5 to
// faithful and 4 to schismatics, the change is +3, +2, -1 and -4 heretics: 12 moves, and a score
// up by 60.
Foi DrawRise(int iIdDieu, std::int64_t moves) {
    const auto outcomes = DrawDrift(moves, {0, 1, 1, 0, 1}, false).outcomes;
    const int toPious = outcomes[1], toFaithful = outcomes[2], toSchismatics = outcomes[4];
    return {.iIdDieu = iIdDieu,
            .pieux = toPious,
            .fideles = toFaithful - toPious,
            .schismatiques = toSchismatics - toFaithful,
            .heretiques = -toSchismatics};
}

// The mirror of `DrawRise`, except that those who drop out of the schismatics split at random
// between atheists and heretics. Neither function touches the top level, `adorateurs`.
Foi DrawFall(int iIdDieu, std::int64_t moves) {
    const auto [outcomes, toHeretics] = DrawDrift(moves, {1, 1, 1, 0, 0}, true);
    const int toFaithful = outcomes[0], toSchismatics = outcomes[1], lost = outcomes[2];
    return {.iIdDieu = iIdDieu,
            .pieux = -toFaithful,
            .fideles = toFaithful - toSchismatics,
            .schismatiques = toSchismatics - lost,
            .athees = lost - toHeretics,
            .heretiques = toHeretics};
}

// How many moves it takes to change the score by at least `change`; none for a change of 0 or below.
std::int64_t MovesFor(std::int64_t change) { return (change + ScorePerStep - 1) / ScorePerStep; }

}  // namespace

int ifnTotalFoi(const Foi* foi) { return foi ? Saturate(Total(*foi)) : 0; }
int ifnTotalFoi15(const Foi* foi) { return SatMul(ifnTotalFoi(foi), 15); }
int ifnScoreFoi(const Foi* foi) { return foi ? Saturate(Score(*foi)) : 0; }
double dfnScoreFoi(const Foi& foi) { return static_cast<double>(Score(foi)); }

// A god without a record scores 0, and none is created for it.
int ifnScoreFoiDieu(const RecordList<Foi>& list, int iIdDieu) {
    return ifnScoreFoi(ifnTrouveFoiDieu(iIdDieu, list));
}

Foi& ifnRechFoiDieu(RecordList<Foi>& list, int iIdDieu) {
    CheckSearchKey("ifnRechFoiDieu", iIdDieu);
    if (Foi* foi = ifnTrouveFoiDieu(iIdDieu, list)) return *foi;
    // If the first record counts 100 people, the new one starts with 100 heretics, so both still
    // describe the same people.
    return list.Append({.iIdDieu = iIdDieu, .heretiques = ifnTotalFoi(list.First())});
}

void fnAjouteFoi(RecordList<Foi>& list, const Foi& foi) {
    if (Foi* stored = ifnTrouveFoiDieu(foi.iIdDieu, list)) {
        *stored = foi;
    } else {
        list.Append(foi);
    }
}

void fnSupprimeFoi(RecordList<Foi>& list, int iIdDieu) {
    if (const Foi* foi = ifnTrouveFoiDieu(iIdDieu, list)) list.Erase(*foi);
}

void fnFusionneListeFoi(const RecordList<Foi>& source, RecordList<Foi>& destination) {
    for (const Foi& foi : source) {
        Foi* stored = ifnTrouveFoiDieu(foi.iIdDieu, destination);
        // A missing record starts from zero here, not from the heretics that `ifnRechFoiDieu`
        // would give it.
        AddLevels(stored ? *stored : destination.Append({.iIdDieu = foi.iIdDieu}), foi);
    }
}

void fnAjouteNiveauxFoi(RecordList<Foi>& list, const Foi& change) {
    AddLevels(ifnRechFoiDieu(list, change.iIdDieu), change);
}

void fnRetireNiveauxFoi(RecordList<Foi>& list, const Foi& change) {
    Foi& foi = ifnRechFoiDieu(list, change.iIdDieu);
    // Each level stops at 0 on its own: taking 8 from 5 leaves 0, so the record may lose fewer
    // people than the change names.
    for (auto niveau : NiveauxFoi) foi.*niveau = std::max(SatSub(foi.*niveau, change.*niveau), 0);
}

void fnAjouteListeFoi(RecordList<Foi>& list, const RecordList<Foi>& changes) {
    for (const Foi& change : changes) fnAjouteNiveauxFoi(list, change);
}

void fnRetireListeFoi(RecordList<Foi>& list, const RecordList<Foi>& changes) {
    for (const Foi& change : changes) fnRetireNiveauxFoi(list, change);
}

// The god must have a record in the list, or its own change is missing from the result.
RecordList<Foi> fnConvertitFoi(int iIdDieu, const RecordList<Foi>& list, const Foi& change) {
    double totalScore = 0;
    for (const Foi& foi : list) totalScore += dfnScoreFoi(foi);

    RecordList<Foi> changes;
    for (const Foi& foi : list) {
        // A rival's weight is its share of the score of all records, the god's own included: 100
        // out of 400 gives 0.25. When nobody scores, a weight of 0 avoids the division and puts
        // the believers and heretics of the change among the rival's heretics.
        const double weight = totalScore == 0 ? 0 : dfnScoreFoi(foi) / totalScore;
        changes.Append(foi.iIdDieu == iIdDieu ? change : ChangeForRival(foi.iIdDieu, weight, change));
    }
    return changes;
}

void fnDeriveFoi(int iIdDieu, RecordList<Foi>& list, int percentage) {
    if (percentage == 0) return;
    // The search creates a missing record, which `fnConvertitFoi` needs below.
    const std::int64_t score = ifnScoreFoi(ifnRechFoiDieu(list, iIdDieu));
    if (score <= 0) return;

    // With a score of 250, 10 percent gives 275 - 250 = 25, hence 5 moves. With a score of 15 it
    // gives 16 - 15 = 1, which still takes a whole move.
    const std::int64_t wanted = Saturate((std::int64_t{percentage} + 100) * score / 100 - score);
    const Foi change =
        percentage > 0 ? DrawRise(iIdDieu, MovesFor(wanted)) : DrawFall(iIdDieu, MovesFor(-wanted));
    // The weights come from the list as it was before the drift, since all changes are worked out
    // before the first is applied.
    fnAjouteListeFoi(list, fnConvertitFoi(iIdDieu, list, change));
}

}  // namespace vanteris
