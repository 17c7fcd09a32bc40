/*
 * Draws the square that stands for a city and tells whether a point is close enough to count as on
 * it. The colours come from shared state: the city pointed at (`iLieuPop`, `iLieuVille`) and the
 * one selected (`iSelPop`, `iSelVille`), so a change there shows only when the marker is drawn
 * again.
 */
#include "screens/common/city_markers.h"

#include <cstdlib>

#include "engine/primitives.h"
#include "screens/common/pointed_place.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// Exclusive: 9 pixels off still hits, 10 does not.
constexpr int MarkerReach = 10;

constexpr Rgb Red = {255, 0, 0};
constexpr Rgb Green = {0, 255, 0};
constexpr Rgb Blue = {0, 0, 255};
constexpr Rgb White = {255, 255, 255};
constexpr Rgb Gold = {251, 213, 1};

struct Outlines {
    Rgb outer;
    Rgb inner;
};

Outlines OutlinesOf(const Pop& pop, const Ville& ville, MarkerStyle style) {
    const bool globe = style == MarkerStyle::Globe;
    // Tested first, so the selected people stay gold even while one of their cities is pointed at.
    if (globe && pop.iIdent == iSelPop) return {Gold, Gold};
    if (pop.iIdent != iLieuPop) return {Red, Red};
    if (ville.iIdent == iLieuVille) return {Green, Green};
    return {Blue, globe ? White : Blue};
}

}  // namespace

bool IsNearMarker(Point marker, Point point) {
    // 64 bits, because the difference of two extreme coordinates would overflow an int.
    const auto near = [](std::int64_t a, std::int64_t b) { return std::abs(a - b) < MarkerReach; };
    return near(marker.x, point.x) && near(marker.y, point.y);
}

void DrawCityMarker(ScreenBuffer& buffer, Point at, const Pop& pop, const Ville& ville, MarkerStyle style) {
    const auto square = [at](int side) { return Rect{at.x - side / 2, at.y - side / 2, side, side}; };
    const Outlines outlines = OutlinesOf(pop, ville, style);
    DrawRectOutline(buffer, square(10), outlines.outer);
    DrawRectOutline(buffer, square(8), outlines.inner);
    if (pop.iIdent != iSelPop || ville.iIdent != iSelVille) return;
    FillRect(buffer, square(7), White);
    // Leaves a white ring one pixel wide around the red.
    FillRect(buffer, square(5), Red);
}

}  // namespace vanteris
