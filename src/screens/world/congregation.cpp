#include "screens/world/congregation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "base/saturate.h"
#include "screens/common/hit_test.h"
#include "state/foi.h"

namespace vanteris {
namespace {

constexpr int AltarSize = 73;
constexpr int PositionSize = 37;
constexpr int FigureSize = 25;
constexpr int FiguresPerPosition = 10;

// Figures stand on the hexagonal tiles of the floor, which are counted in rings from the middle one.
constexpr Point MiddleTile = {308, 227};
constexpr int HalfTileWidth = 11;
// In tenths of a pixel: 19.1.
constexpr int RowHeightTenths = 191;
// The part of the floor where a figure would be behind the Ankh.
constexpr Point AnkhCentre = {308, 362};
constexpr int AnkhRadius = 60;

struct Group {
    int innerRing;  // it also has the next one
    int reach;      // to the left and right, in half tiles
    int rows;       // up and down
    int capacity;
    std::array<Point, 4> firstPlaces;
    // The trailing kind gets its own share of the figures, the leading kind the rest.
    GenreFoi leading;
    GenreFoi trailing;
};

constexpr std::array<Group, 3> Groups = {{
    {4, 9, 5, 48, {{{308, 151}, {209, 247}, {308, 303}, {396, 265}}}, FoiAdorateur, FoiPieux},
    {6, 12, 7, 61, {{{308, 113}, {209, 323}, {418, 265}, {275, 93}}}, FoiSchismatique, FoiFidele},
    {8, 16, 9, 60, {{{308, 75}, {253, 399}, {451, 284}, {154, 151}}}, FoiAthee, FoiHeretique},
}};

double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Rounded half up, so that the rows above the middle end where those below it begin.
constexpr int RowRise(int row) {
    const int tenths = row * RowHeightTenths + 5;
    return tenths >= 0 ? tenths / 10 : -((9 - tenths) / 10);
}
static_assert(RowRise(-5) == -95 && RowRise(5) == 96 && RowRise(-1) == -19 && RowRise(-6) == -115);

std::vector<Point> TilesOf(const Group& group) {
    std::vector<Point> tiles;
    for (int row = -group.rows; row <= group.rows; ++row) {
        for (int across = -group.reach; across <= group.reach; ++across) {
            const int ring = std::max(std::abs(row), (std::abs(row) + std::abs(across)) / 2);
            if ((row + across) % 2 != 0 || ring < group.innerRing || ring > group.innerRing + 1) continue;
            tiles.push_back(MiddleTile + Point{across * HalfTileWidth, RowRise(row)});
        }
    }
    return tiles;
}

// Each newcomer takes the loneliest tile in sight, so that a group of any size is spread evenly.
std::vector<Point> PlacesOf(const Group& group, int count) {
    std::vector<Point> places(group.firstPlaces.begin(), group.firstPlaces.end());
    const auto appeal = [&](Point tile) {
        double room = std::numeric_limits<double>::max();
        for (const Point place : places) room = std::min(room, Distance(tile, place));
        const bool vacant = room > HalfTileWidth;
        return std::tuple(vacant, Distance(tile, AnkhCentre) > AnkhRadius, room);
    };
    const std::vector<Point> tiles = TilesOf(group);
    while (std::ssize(places) < count) places.push_back(std::ranges::max(tiles, {}, appeal));
    places.resize(count);
    return places;
}

// Opposite positions light up together where they can.
std::array<bool, PositionCount> LitPositions(int cities) {
    constexpr std::array Thresholds = {3, 6, 9, 15, 24};
    const auto reached = std::ranges::count_if(Thresholds, [=](int least) { return cities >= least; });
    std::array<bool, PositionCount> lit = {};
    int position = 0;
    for (auto left = reached > 0 ? reached + 1 : 0; left > 0;) {
        lit[position] = true;
        position = (position + (--left % 2 == 0 ? 1 : 3)) % PositionCount;
    }
    return lit;
}

bool Inside(Point point, Point corner, int size) { return IsInside(point, {corner.x, corner.y, size, size}); }

}  // namespace

Congregation GatherCongregation(int livingCities, const Foi& foi) {
    Congregation congregation;
    congregation.abPlaceAllumee = LitPositions(livingCities);
    const int lit = static_cast<int>(std::ranges::count(congregation.abPlaceAllumee, true));
    const int unit = FiguresPerPosition * std::max(lit, 1);
    const int total = std::max(ifnTotalFoi(foi), 1);

    for (int g = 0; g < std::ssize(Groups); ++g) {
        const Group& group = Groups[g];
        const int trailing = foi.*NiveauxFoi[group.trailing];
        const int people = SatAdd(foi.*NiveauxFoi[group.leading], trailing);
        const int count = std::clamp(MulDiv(unit, people, total), 0, group.capacity);
        int leading = SatSub(count, MulDiv(unit, trailing, total));
        for (const Point place : PlacesOf(group, count)) {
            congregation.figures.push_back({place, leading > 0 ? group.leading : group.trailing, g});
            if (leading > 0) --leading;
        }
    }
    return congregation;
}

int Congregation::ElementAt(Point point) const {
    int hit = Inside(point, AltarPlace, AltarSize) ? AltarElement : NoElement;
    for (int i = PositionCount - 1; i >= 0; --i) {
        if (abPlaceAllumee[i] && Inside(point, PositionPlaces[i], PositionSize))
            hit = FirstPositionElement + i;
    }
    // The first figure hit in the outermost group.
    int groupHit = -1;
    for (int i = 0; i < std::ssize(figures); ++i) {
        if (figures[i].group == groupHit || !Inside(point, figures[i].place, FigureSize)) continue;
        groupHit = figures[i].group;
        hit = FirstFigureElement + i;
    }
    return hit;
}

const Congregation::Figure* Congregation::FigureOf(int element) const {
    const int index = element - FirstFigureElement;
    return index >= 0 && index < std::ssize(figures) ? &figures[index] : nullptr;
}

}  // namespace vanteris
