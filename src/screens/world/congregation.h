#pragma once

// A people as its place of worship shows it: an altar, six positions that light up as its cities grow in
// number, and three rings of figures, the most devoted nearest the altar.

#include <array>
#include <vector>

#include "ui/city_scene.h"
#include "ui/widgets.h"

namespace vanteris {

struct Foi;

// What can be pointed at, as `iSelHabitant` numbers it.
constexpr int NoElement = -1;
constexpr int AltarElement = 0;
constexpr int FirstPositionElement = 1;
constexpr int FirstFigureElement = 7;

constexpr int PositionCount = FirstFigureElement - FirstPositionElement;

// Top left corners.
constexpr Point AltarPlace = {283, 202};
constexpr std::array<Point, PositionCount> PositionPlaces = {
    {{274, 174}, {328, 174}, {355, 221}, {328, 268}, {273, 268}, {246, 220}}};

struct Congregation {
    struct Figure {
        Point place;
        GenreFoi cFoi = FoiAucune;
        int group = 0;  // from the altar outwards
    };

    std::array<bool, PositionCount> abPlaceAllumee = {};
    std::vector<Figure> figures;

    // A figure hides a position, and a position the altar.
    int ElementAt(Point point) const;
    // Null for any other element.
    const Figure* FigureOf(int element) const;
};

Congregation GatherCongregation(int livingCities, const Foi& foi);

}  // namespace vanteris
