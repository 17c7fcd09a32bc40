/*
 * Checks how a city is peopled with figures and painted. The City tests build CityObjects by hand,
 * let AddInhabitants fill aHabitants from it, and look at the numbers alone. The ShippedCities
 * tests load the real layouts and sprites, mostly through a CityPicture, and look at the pixels in
 * BackgroundBuffer too. All of them share the globals of the city view, such as the object list,
 * the selection and the scroll position, so each test sets what it depends on before it builds or
 * draws.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "base/files.h"
#include "base/text.h"
#include "engine/dirty_rects.h"
#include "screens/world/city_inhabitants.h"
#include "screens/world/city_picture.h"
#include "state/tunnel.h"
#include "support/world.h"

namespace vanteris {
namespace {

using testing::ElementsAre;

class City : public test::WorldTest {
protected:
    City() {
        pop.race.aiCarac[CaracFacteurVille] = 0;
        pop.iCivilisation = 0;
        // No figure is selected at the start. The selection is a global, and a selected figure
        // would stand still.
        iSelHabitant = -1;
    }

    // The city holds 1,000 people, so that it shows a figure for ten. The houses stand 1,000 units apart.
    std::vector<int> Shares(const std::vector<int>& kinds, int people, int otherObjects = 0) {
        // The other objects only take up room in the list ahead of the houses, to bring it close
        // to its limit.
        CityObjects.assign(otherObjects, {.sIdSprite = 1});
        for (std::size_t house = 0; house < kinds.size(); ++house) {
            CityObjects.push_back({.sX = static_cast<std::int16_t>(1000 * house),
                                   .sIdSprite = static_cast<std::int16_t>(301 + kinds[house])});
        }
        ville.iPopu = people;
        AddInhabitants(pop, ville);
        std::vector<int> shares(kinds.size());
        // The right edge of a figure's box lies less than 1,000 units beyond its house, so the
        // division gives back the number of the house.
        for (const Habitant& inhabitant : Inhabitants()) ++shares[inhabitant.iXMax / 1000];
        return shares;
    }

    // Only the first nHabitants entries of the table are in use; what lies behind them does not
    // belong to this city.
    static std::span<Habitant> Inhabitants() { return std::span(aHabitants).first(nHabitants); }

    // The two references below are bound to this member, so it has to be declared before them.
    Lieu lieu = Settle(AddPlayer());
    Pop& pop = *lieu.pop;
    Ville& ville = *lieu.ville;
};

TEST_F(City, HousesShareTheInhabitantsWithinTheTables) {
    // The kind of a house sets its share, not its place alone: kind 3 gets nobody here, while kind
    // 0 behind it still gets 19. The second case ends at 1,000 figures in all, 666 + 334, with
    // none left for the third house. In the third case 11 places are free: the house takes one and
    // the figures the other 10.
    EXPECT_THAT(Shares({5, 4, 3, 0}, 1000), ElementsAre(50, 25, 0, 19));
    EXPECT_THAT(Shares({2, 2, 2}, 400'000), ElementsAre(666, 334, 0));  // 40,000 figures pass 16 bits
    EXPECT_THAT(Shares({0}, 1000, MaxLayoutObjects - 11), ElementsAre(10));
    EXPECT_THAT(Shares({0, 3}, 9), ElementsAre(0, 0));  // less than one figure's worth
    EXPECT_THAT(Shares({0}, 10), ElementsAre(2));       // the largest kind takes twice
    EXPECT_THAT(Shares({0}, -1000), ElementsAre(0));
    Shares({}, 1000);
    EXPECT_EQ(nHabitants, 0);
}

TEST_F(City, ExtremeRacesUseTheLastFramesThatExist) {
    pop.race.iCol44 = 77;
    pop.race.aiCarac[3] = 12;
    Shares({0}, 10);
    EXPECT_EQ(aHabitants[0].cNbImages, 6);
    EXPECT_EQ(aHabitants[0].iImageBase, 24);
}

TEST_F(City, FiguresShowTheFaithAndTheRestAreInfidels) {
    Shares({0}, 500);
    // The 500 people show 100 figures, so five people make one, rounded down: 100 gives 20, 204
    // gives 40, 52 gives 10 and 9 gives 1. The negative level counts as none. The 29 figures left
    // over go to kind 3, the infidels.
    ifnRechFoiDieu(ville.pLFoi, iSelDieu) = {iSelDieu, 100, 204, -50, 0, 52, 9};
    DistributeFaithKinds(ville, iSelDieu);
    std::array<int, 7> counts{};
    for (const Habitant& inhabitant : Inhabitants()) ++counts[inhabitant.cFoi];
    EXPECT_THAT(counts, ElementsAre(20, 40, 0, 29, 10, 1, 0));
}

TEST_F(City, InhabitantsKeepToTheirBoxAndTheSelectedOneStands) {
    Shares({1}, 100);
    // The selection names the figure's object in CityObjects, not its index in aHabitants.
    iSelHabitant = aHabitants[3].iObjet;
    const Habitant selected = aHabitants[3];
    // With this many steps a figure that could leave its box has ample time to do so: x has to
    // stay within -206 to 6 and y within -6 to 306.
    for (int step = 0; step < 500; ++step) MoveInhabitants();
    EXPECT_EQ((Point{aHabitants[3].iX, aHabitants[3].iY}), (Point{selected.iX, selected.iY}));
    for (const Habitant& inhabitant : Inhabitants()) {
        EXPECT_NEAR(inhabitant.iX, -100, 106);
        EXPECT_NEAR(inhabitant.iY, 150, 156);
    }
}

class ShippedCities : public City {
protected:
    ShippedCities() { folder.UseShippedData(); }

    // Paints the whole view anew over pixels that no sprite has, and tells whether it covered them all.
    static bool Covers(CityPicture& picture) {
        constexpr Pixel Unpainted = 0x8000;
        BackgroundBuffer.pixels.fill(Unpainted);
        // Neither -1 nor -2 is an object, so nothing gets selected, but the change of selection
        // makes DrawScene paint everything and not just what moved.
        iSelHabitant = iSelHabitant == -1 ? -2 : -1;
        picture.DrawScene();
        // Nothing is brought to the display here, so the rectangles are dropped before they pile
        // up.
        DirtyRects.clear();
        return std::ranges::count(BackgroundBuffer.pixels, Unpainted) == 0;
    }
};

TEST_F(ShippedCities, EveryLayoutIsWhollyBoundAndHasATempleAndAYard) {
    ASSERT_TRUE(ifnChargeTerrains(1) && ifnChargeTemples(0) && ifnChargeBatiments(0));
    for (int variant = 0; variant < 10; ++variant) {
        for (int civilisation = 0; civilisation <= 12; ++civilisation) {
            for (int size = 0; size <= civilisation; ++size) {
                const std::string name = Format("VILLES\\V%d\\C%dT%d.DAT", variant, civilisation, size);
                SCOPED_TRACE(name);
                // The objects bound on loading are counted against those in the raw layout, so one
                // whose sprite is not found shows up as a difference.
                ASSERT_EQ(ifnChargeVille(variant, civilisation, size),
                          std::ssize(ReadCityLayout(FileReadData(name).value())));
                EXPECT_TRUE(std::ranges::any_of(CityObjects, IsRequestBuilding));
                // The least that a city of this size shows is one figure, or fifty.
                EXPECT_THAT(std::ranges::count_if(CityObjects, IsHouse),
                            testing::AllOf(testing::Ge(1), testing::Le(size == 0 ? 1 : 50)));
            }
        }
    }
    // The sets were loaded by hand, without a CityPicture, and so are released by hand.
    UnloadSpriteSets();
}

TEST_F(ShippedCities, NumbersBeyondTheSetsShowTheNearestCity) {
    for (const int number : {-100, 100}) {
        SCOPED_TRACE(number);
        // Every number that picks a set or a layout is out of range, once below and once above.
        // Both values still fit the 8-bit fields.
        lieu.node->iTypeNode = ville.iStyle = pop.iCivilisation = number;
        pop.cCulte = ville.cTaille = static_cast<std::int8_t>(number);
        ville.iPopu = 1'000'000'000;
        CityPicture picture(*lieu.node, pop, ville);
        EXPECT_TRUE(Covers(picture));
        EXPECT_TRUE(std::ranges::any_of(CityObjects, IsRequestBuilding));
        EXPECT_TRUE(std::ranges::any_of(CityObjects,
                                        [](const ObjetVille& object) { return object.sIdSprite < 100; }));
        EXPECT_GT(nHabitants, 0);
    }
}

TEST_F(ShippedCities, KnowsItsTunnelAndForgetsAnInhabitantTakenAway) {
    ville.iPopu = ifnPopuParVille(pop) * (ville.cTaille + 1);
    const Adresse end = AdresseDe(ville);
    // Only the second end of the tunnel names this city, so a search of the first ends alone would
    // miss it. It has to be in place before the picture is built.
    ifnAjouteTunnel(PartieEnCours.pLTunnels, {.iIdBulle2 = end.iIdBulle,
                                              .iIdNode2 = end.iIdNode,
                                              .iIdPop2 = end.iIdPop,
                                              .iIdVille2 = end.iIdVille});
    CityPicture picture(*lieu.node, pop, ville);
    EXPECT_TRUE(bVilleTunnel);
    ASSERT_GT(nHabitants, 0);
    ObjetVille& taken = CityObjects[aHabitants[0].iObjet];
    const Point at = {taken.sEcranX + iDecalVilleX, taken.sEcranY + iDecalVilleY - 10};
    ASSERT_THAT(picture.ObjectsAt(at), testing::Contains(aHabitants[0].iObjet));

    // A sprite of -1 takes the object out of the scene. Scrolling left and back right has the view
    // built anew at the same position, so the point worked out above still applies.
    taken.sIdSprite = -1;
    picture.ScrollLeft();
    picture.ScrollRight();
    picture.DrawScene();
    EXPECT_THAT(CityDrawList, testing::Not(testing::Contains(aHabitants[0].iObjet)));
    EXPECT_THAT(picture.ObjectsAt(at), testing::Not(testing::Contains(aHabitants[0].iObjet)));
    UnloadSpriteSets();
}

TEST_F(ShippedCities, EverySetOpensWithAllItsFramesAndLeavesNoHoleOrTrail) {
    // The 17 rounds take the node type and iCol44 through 0 to 16, and the style, the cult and the
    // civilisation through their shorter ranges.
    for (int round = 0; round <= 16; ++round) {
        SCOPED_TRACE(round);
        lieu.node->iTypeNode = pop.race.iCol44 = round;
        ville.iStyle = round % 16;
        pop.cCulte = static_cast<std::int8_t>(round % 8);
        pop.iCivilisation = std::min(round, 12);
        ville.cTaille = static_cast<std::int8_t>(pop.iCivilisation);
        // The room in a city depends on the civilisation and the size, so the population is set
        // after both.
        ville.iPopu = ifnPopuParVille(pop) * (ville.cTaille + 1);
        CityPicture picture(*lieu.node, pop, ville);
        for (const SpriteMapping& mapping : SpriteMappings) {
            ASSERT_TRUE(FindSpriteFrame(SpriteFiles[mapping.file].sprite, mapping.frame)) << mapping.spriteId;
        }

        // The middle, the outskirts and the four corners of the scene.
        for (const Point scroll : {Point{317, 232},
                                   {-420, 300},
                                   {1000, 100},
                                   {1341, 928},
                                   {-739, 928},
                                   {1341, -440},
                                   {-739, -440}}) {
            iDecalVilleX = scroll.x;
            iDecalVilleY = scroll.y;
            MoveInhabitants();
            EXPECT_TRUE(Covers(picture));
            // These steps repaint only what changes. The whole repaint that follows has to give
            // the same pixels; any difference is a trail left behind or a part not refreshed.
            for (int step = 0; step < 4; ++step) {
                picture.StepInhabitants();
                picture.DrawScene();
            }
            const auto stepped = std::make_unique<ScreenBuffer>(BackgroundBuffer);
            Covers(picture);
            EXPECT_TRUE(*stepped == BackgroundBuffer) << scroll.x << ", " << scroll.y;
        }
    }
    // Each picture ends with its round, and its sprite mappings have to go with it.
    EXPECT_TRUE(SpriteMappings.empty());
}

}  // namespace
}  // namespace vanteris
