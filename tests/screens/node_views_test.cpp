/*
 * Checks how a globe and a flat map turn screen points into places and cities, and how believers
 * are summed over a node. The tests share one node with one people, add cities to it and hand the
 * node to the view. Selection is global state, so a test sets what it depends on first.
 */
#include <gtest/gtest.h>

#include "base/sphere_geometry.h"
#include "screens/common/flat_map.h"
#include "screens/common/globe_view.h"
#include "screens/common/info_panel.h"
#include "screens/common/pointed_place.h"
#include "state/selection.h"
#include "support/ui.h"

namespace vanteris {
namespace {

// A flat node without a level's code needs no picture, and a globe of it still converts and hit-tests.
class NodeViews : public test::UiTest {
protected:
    Ville& AddCity(double azimuth, double tilt) {
        Ville& ville = pop.pLVilles.Add({});
        ville.iIdPop = pop.iIdent;
        ville.dAzim = azimuth;
        ville.dTang = tilt;
        return ville;
    }

    Node node{.cClasseNode = NodeSpecial};
    // Must stay below node: members are initialised in order of declaration, and this refers into
    // node's list.
    Pop& pop = node.pLPop.Add({});
};

TEST_F(NodeViews, AGlobeRefusesItsRimAndItsFarSide) {
    const GlobeView globe(node);
    EXPECT_TRUE(globe.ScreenToLatLong({320 + 108, 240}));
    EXPECT_FALSE(globe.ScreenToLatLong({320 + 109, 240}));
    // sin 1.5 x 110 = 109.7: on the near side, but too close to the rim.
    EXPECT_FALSE(globe.LatLongToScreen({1.5, 0}));
    EXPECT_FALSE(globe.LatLongToScreen({Pi, 0}));
    EXPECT_FALSE(globe.LatLongToScreen({0, -Pi / 2}));

    // sin 1 x cos 0.5 x 110 = 81.2, and sin 0.5 x 110 = 52.7.
    node.dAzim = 3;
    EXPECT_EQ(globe.LatLongToScreen({-2, 0.5}), (Point{401, 188}));
    EXPECT_NEAR(globe.ScreenToLatLong({375, 240})->longitude, Pi / 6 - 3, 1e-9);
}

TEST_F(NodeViews, TheFirstLivingCityInSightIsHit) {
    AddCity(Pi, 0);
    AddCity(0, 0).bDetruite = 1;
    const Ville& first = AddCity(0, 0);
    AddCity(0.01, 0);
    const GlobeView globe(node);
    // The city added last lies a pixel nearer to this point, yet the earlier one wins.
    EXPECT_EQ(globe.CityAt({329, 231}), &first);
    EXPECT_EQ(globe.CityAt({310, 240}), nullptr);
}

TEST_F(NodeViews, AFlatMapErasesTheMarkOfACityNoLongerSelected) {
    const Ville& ville = AddCity(100, 40);
    AddCity(1e12, -1e12);
    FlatMap map(node);
    iLieuPop = iLieuVille = -1;
    iSelPop = pop.iIdent;
    iSelVille = ville.iIdent;
    map.Draw();
    EXPECT_EQ(BackgroundBuffer.At(420, 200), MakePixel(255, 0, 0));
    iSelVille = -1;
    map.Draw();
    // The city stands at 320 + 100, 240 - 40. Once it is unselected that pixel returns to 0, while
    // the one five to its left stays red.
    EXPECT_EQ(BackgroundBuffer.At(420, 200), 0);
    EXPECT_EQ(BackgroundBuffer.At(415, 200), MakePixel(255, 0, 0));
    EXPECT_EQ(map.CityAt({411, 209}), &ville);
}

TEST_F(NodeViews, FaithSumsHoldBillionsOfBelievers) {
    iSelDieu = 1;
    fnAjouteFoi(pop.pLFoi, {.iIdDieu = 1, .pieux = 1'000'000'000, .athees = 1'000'000'000});
    FaithSums faith;
    faith.Add(node);
    EXPECT_EQ(faith.Percent(), 49);
}

}  // namespace
}  // namespace vanteris
