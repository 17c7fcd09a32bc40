/*
 * Measures how a place feels about a god, and sorts the powers that a request expects into those
 * the god can use and those it has yet to learn. MoodOf gathers raw faith counts and loyalty from
 * a district, a city, a whole people or one figure; the Mood turns the counts into percentages
 * when asked. The percentages go through one clamp, so they fit a bar of 100. RemediesFor stands
 * apart and reads the request's parameters instead.
 */
#include "screens/world/petitioner.h"

#include <algorithm>

#include "base/saturate.h"
#include "screens/world/congregation.h"
#include "state/partie.h"

namespace vanteris {
namespace {

int Percentage(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, 100)); }

// A people of fewer than six cities still has one behind each position.
Mood MoodOfDistrict(Pop& pop, int position, int iIdDieu) {
    const int cities = ifnCompteVillesVivantes(pop);
    // With 4 living cities, position 5 starts at 5 * 4 / 6 = 3 and covers one city, the last.
    // Positions 0 and 1 both start at 0 and so share the first.
    const int first = position * cities / PositionCount;
    const int count = std::max(cities / PositionCount, 1);

    Mood mood;
    std::int64_t loyalty = 0;
    int index = -1;
    for (Ville& ville : pop.pLVilles) {
        // The test for ruins comes first, so `index` counts living cities alone, as `first` and
        // `count` do.
        if (ville.bDetruite || ++index < first || index >= first + count) continue;
        const Foi& foi = ifnRechFoiDieu(ville.pLFoi, iIdDieu);
        for (const auto level : NiveauxFoi) AddTo(mood.foi.*level, foi.*level);
        loyalty += ville.iLoyaute;
    }
    // `count` is at least 1, so a people without living cities gives 0 instead of a division by
    // zero.
    mood.loyalty = Percentage(loyalty / count);
    return mood;
}

}  // namespace

// Full marks are 15 points per believer. The 1 avoids a division by zero when nobody believes: 150
// points from 10 believers give 15000 / 151, so 99.
int Mood::Satisfaction() const {
    constexpr double PiousWeight = 15;
    const double people = std::max(ifnTotalFoi(foi), 0);
    return Percentage(Saturate(dfnScoreFoi(foi) * 100 / (PiousWeight * people + 1)));
}

// `level` indexes NiveauxFoi and is not checked. With 3 believers out of 9 at that level, 300 / 10
// gives 30.
int Mood::Share(int level) const {
    return Percentage(MulDiv(foi.*NiveauxFoi[level], 100, std::int64_t{ifnTotalFoi(foi)} + 1));
}

Mood MoodOf(TypeDemande type, const Lieu& lieu, int element, int iIdDieu) {
    if (type == DemandePartiePop) return MoodOfDistrict(*lieu.pop, element - FirstPositionElement, iIdDieu);

    // A request of the whole people ignores the city, even when one is selected.
    Communaute& place = lieu.ville && type != DemandePop ? static_cast<Communaute&>(*lieu.ville) : *lieu.pop;
    Mood mood = {ifnRechFoiDieu(place.pLFoi, iIdDieu), Percentage(place.iLoyaute)};
    // A figure replaces the counts with a single believer of its own level, or with none for
    // FoiAucune. The loyalty stays that of the place.
    if (type == DemandeHabitant && element >= FirstFigureElement) {
        mood.foi = {};
        const int kind = aHabitants[element - FirstFigureElement].cFoi;
        if (kind != FoiAucune) mood.foi.*NiveauxFoi[kind] = 1;
    }
    return mood;
}

Remedies RemediesFor(std::string_view requestId, const Dieu& dieu, const Partie& partie) {
    Remedies remedies;
    const ParamDemande* terms =
        requestId.empty() ? nullptr : ifnRechParamDemande_Code(requestId, partie.pLParamsDemandes);
    if (!terms) return remedies;

    const auto sort = [&](const Ident& expected, auto usableHere) {
        for (const int id : expected) {
            const Pouvoir* power = partie.pLPouvoirs.Find(id);
            // Callers may look up the resulting ids without a null check, because ids that match
            // no power stop here.
            if (!power || power->bInactif) continue;
            // A learned power that fails `usableHere` ends up in neither list; an unlearned one is
            // listed without that test.
            if (!dieu.pLIdPouv.Contains(id)) {
                remedies.unlearned.Add(id);
            } else if (usableHere(*power)) {
                remedies.known.Add(id);
            }
        }
    };
    const auto always = [](const Pouvoir&) { return true; };
    sort(terms->pLIdPouvoirsAttendusVille,
         [](const Pouvoir& power) { return power.bDuJoueur == 1 && power.bUtilAuto == 0; });
    sort(terms->pLIdPouvoirsAttendusPop, always);
    sort(terms->pLIdPouvoirsAttendusNode, always);
    // Powers expected for the god itself are listed while unlearned, but not offered once learned.
    sort(terms->pLIdPouvoirsAttendusDieu, [](const Pouvoir&) { return false; });
    return remedies;
}

}  // namespace vanteris
