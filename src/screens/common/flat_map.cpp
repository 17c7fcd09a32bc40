/*
 * Paints a level once, keeps a clean copy of it, and restores that copy before each new set of
 * markers. Draw and CityAt place the cities by the same rule, so what is seen is what can be
 * pointed at.
 */
#include "screens/common/flat_map.h"

#include "base/saturate.h"
#include "base/text.h"
#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "engine/video/video.h"
#include "screens/common/city_markers.h"
#include "screens/common/levels.h"
#include "screens/common/pointed_place.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr Point Centre = {ScreenWidth / 2, ScreenHeight / 2};
constexpr Point AnchorPlace = {320, 230};
// A level has no edge, but markers beyond this are not in sight.
constexpr Rect MarkersInSight = {-5, -5, ScreenWidth + 10, ScreenHeight + 10};

}  // namespace

FlatMap::FlatMap(Node& level) : node(&level), anchorSprite(LoadSprite("INTER\\ancre.spr")) {
    // Cleared first, so the background is black if no still is shown.
    BackgroundBuffer.pixels.fill(0);
    if (IsLevelCode(level.iTypeNode))
        ShowVideoStill(Format("MONDE\\fondp%d.mvq", level.iTypeNode - FirstLevelCode));
    // Copied before a marker is drawn; otherwise old markers would come back with every repaint.
    picture = std::make_unique<ScreenBuffer>(BackgroundBuffer);
    AddFullScreenDirty();
}

void FlatMap::Draw() {
    const std::array selection = {iLieuPop, iLieuVille, iSelPop, iSelVille};
    // `drawnSelection` starts empty and equals no selection, so the first call paints.
    if (!node || selection == drawnSelection) return;
    drawnSelection = selection;

    BackgroundBuffer = *picture;
    DrawSpriteFrame(anchorSprite, BackgroundBuffer, AnchorPlace.x, AnchorPlace.y, 0);
    ForEachLivingCity(*node, [](const Pop& pop, const Ville& ville) {
        // Saturated, so a far-off city lands at the limit instead of overflowing. The vertical is
        // subtracted because screen rows grow downwards.
        const Point at = {SatAdd(Centre.x, Saturate(ville.dAzim)), SatSub(Centre.y, Saturate(ville.dTang))};
        if (RectContains(MarkersInSight, {at.x, at.y, 0, 0}))
            DrawCityMarker(BackgroundBuffer, at, pop, ville, MarkerStyle::Flat);
    });
    AddFullScreenDirty();
}

Ville* FlatMap::CityAt(Point point) const {
    if (!node) return nullptr;
    return FindLivingCity(*node, [point](const Pop&, const Ville& ville) {
        return IsNearMarker({Saturate(Centre.x + ville.dAzim), Saturate(Centre.y - ville.dTang)}, point);
    });
}

}  // namespace vanteris
