/*
 * Checks the congregation built from a number of cities and the levels of faith, and the mood and
 * remedies worked out for a petitioner. The congregation is read back through ElementAt, so the
 * tests see what a click would find. The petitioner's tests build their own people and game, but
 * the inhabitants are a global array.
 */
#include <gmock/gmock.h>

#include "engine/dirty_rects.h"
#include "screens/world/congregation.h"
#include "screens/world/petitioner.h"
#include "state/partie.h"

namespace vanteris {
namespace {

using testing::ElementsAre;

constexpr int God = 1;

// Probes a point inside each position and keeps those that answer with their own element; an unlit
// one answers with something else and is left out.
std::vector<int> LitPositions(int cities) {
    const Congregation congregation = GatherCongregation(cities, {});
    std::vector<int> lit;
    for (int i = 0; i < PositionCount; ++i) {
        const int element = congregation.ElementAt(PositionPlaces[i] + Point{18, 18});
        if (element == FirstPositionElement + i) lit.push_back(element);
    }
    return lit;
}

std::array<int, 6> FiguresByFaith(int cities, const Foi& foi) {
    std::array<int, 6> counts = {};
    // A figure's faith is used as an index, and at() throws if it lies outside 0 to 5.
    for (const Congregation::Figure& figure : GatherCongregation(cities, foi).figures)
        ++counts.at(figure.cFoi);
    return counts;
}

TEST(Congregation, PositionsLightUpWithTheCitiesAndOnlyLitOnesCanBeHit) {
    EXPECT_THAT(LitPositions(2), ElementsAre());
    EXPECT_THAT(LitPositions(3), ElementsAre(1, 4));
    // The lit set does not simply grow: position 4 is lit at 3 cities, dark at 8 and lit again at
    // 9.
    EXPECT_THAT(LitPositions(8), ElementsAre(1, 2, 5));
    EXPECT_THAT(LitPositions(9), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(LitPositions(23), ElementsAre(1, 2, 3, 5, 6));
    EXPECT_THAT(LitPositions(24), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(Congregation, FiguresFollowTheLevelsOfFaith) {
    // Of 20 figures: 7 with 3 pious, 7 with 5 faithful, 6 with 1 heretic.
    EXPECT_THAT(FiguresByFaith(3, {God, 18, 17, 27, 8, 21, 9}), ElementsAre(4, 3, 5, 2, 5, 1));
    EXPECT_THAT(FiguresByFaith(24, {God, 0, 0, 1'000'000'000, 0, 1'000'000'000, 0}),
                ElementsAre(0, 0, 30, 0, 30, 0));
    // Drift has left a level below 0, and so others above the total.
    EXPECT_THAT(FiguresByFaith(24, {God, -390, 0, 200, 0, 0, 200}), ElementsAre(0, 0, 61, 0, 0, 60));
}

TEST(Congregation, EveryFigureOfAFullHouseCanBePicked) {
    const Congregation full = GatherCongregation(24, {God, 900, -300, 600, 0, 600, -1700});
    const Congregation outer = GatherCongregation(24, {God, 0, 0, 0, 0, 1, 0});
    ASSERT_EQ(full.figures.size(), 48u + 61u);
    ASSERT_EQ(outer.figures.size(), 60u);
    // Each ring of figures keeps to its part of the floor.
    constexpr std::array<Rect, 3> Rings = {{{209, 132, 199, 192}, {176, 93, 265, 269}, {132, 55, 353, 345}}};
    for (const Congregation& congregation : {full, outer}) {
        int element = FirstFigureElement;
        for (const Congregation::Figure& figure : congregation.figures) {
            // Figures are numbered in the order of the vector. A neighbour drawn over this point
            // would answer with its own number and fail the check.
            EXPECT_EQ(congregation.ElementAt(figure.place + Point{12, 12}), element++);
            EXPECT_TRUE(RectContains(Rings.at(figure.group), {figure.place.x, figure.place.y, 1, 1}))
                << figure.group << ": " << figure.place.x << ", " << figure.place.y;
        }
    }
}

TEST(Petitioner, GaugesStayInRangeForMillionsAndForNobody) {
    // 300'000'000 x 100 exceeds a 32-bit int, so the percentages need wider arithmetic.
    const Mood vast = {{God, 0, 0, 300'000'000, 0, 100'000'000, 0}};
    EXPECT_EQ(vast.Satisfaction(), 49);
    EXPECT_EQ(vast.Share(FoiFidele), 74);
    EXPECT_EQ(Mood({God, 50}).Satisfaction(), 100);
    // With nobody to count, the total is 0 and must not be divided by.
    EXPECT_EQ(Mood().Satisfaction(), 0);
}

TEST(Petitioner, SpeaksForAPeopleADistrictACityOrItself) {
    Pop pop;
    pop.iLoyaute = 10'000;
    fnAjouteFoi(pop.pLFoi, {God, 0, 999});
    // City n has a loyalty of 5n and n believers, and city 4 is destroyed. The 12 living cities
    // make six districts of two, so district 2 is cities 3 and 5: 3 + 5 believers and a loyalty of
    // (15 + 25) / 2 = 20.
    for (int number = 1; number <= 13; ++number) {
        Ville& ville = ifnAjouteVille(pop.pLVilles, {});
        ville.iLoyaute = 5 * number;
        ville.bDetruite = number == 4;
        fnAjouteFoi(ville.pLFoi, {God, 0, number});
    }
    // Read by the last case, where the figure with index 2 speaks with its own faith but its
    // city's loyalty. Without a figure, the inhabitant takes the city's faith too.
    aHabitants[2].cFoi = FoiAthee;

    const struct {
        TypeDemande type;
        int element;
        Foi foi;
        int loyalty;
    } cases[] = {
        {DemandePop, AltarElement, {God, 0, 999}, 100},
        {DemandePartiePop, 2, {0, 0, 3 + 5}, 20},
        {DemandeVille, NoElement, {God, 0, 1}, 5},
        {DemandeHabitant, NoElement, {God, 0, 1}, 5},
        {DemandeHabitant, FirstFigureElement + 2, {.athees = 1}, 5},
    };
    for (const auto& [type, element, foi, loyalty] : cases) {
        const Mood mood = MoodOf(type, {.pop = &pop, .ville = pop.pLVilles.First()}, element, God);
        EXPECT_EQ(mood.foi, foi) << type << ' ' << element;
        EXPECT_EQ(mood.loyalty, loyalty) << type << ' ' << element;
    }
}

TEST(Petitioner, OffersOnlyThePowersThatCanBeUsedOrLearnt) {
    Partie partie;
    for (int number = 1; number <= 7; ++number) {
        Pouvoir power;
        power.iIdent = number;
        power.bUtilAuto = number == 2;
        power.bInactif = number == 4;
        partie.pLPouvoirs.Add(power);
    }
    ifnAjouteParamDemande(partie.pLParamsDemandes, {.szCode = "DP000101",
                                                    .pLIdPouvoirsAttendusVille = {1, 2, 3},
                                                    .pLIdPouvoirsAttendusPop = {1, 4, 99},
                                                    .pLIdPouvoirsAttendusNode = {5},
                                                    .pLIdPouvoirsAttendusDieu = {6, 7}});
    Dieu god;
    god.pLIdPouv = {1, 2, 5, 6};

    const Remedies remedies = RemediesFor("DP000101", god, partie);
    // Power 1 is expected twice but listed once. 2 is automatic, 4 inactive and 99 does not exist,
    // so they drop out. 6 is known but expected only under the god's own list, which adds to the
    // unlearned alone: hence 7 appears below.
    EXPECT_THAT(remedies.known.Ascending(), ElementsAre(1, 5));
    EXPECT_THAT(remedies.unlearned.Ascending(), ElementsAre(3, 7));
    EXPECT_TRUE(RemediesFor("", god, partie).unlearned.empty());
}

}  // namespace
}  // namespace vanteris
