/*
 * Builds, scrolls and paints the view of one city. The constructor loads the sprites and layout,
 * adds the figures and projects everything; from then on `DrawScene` repaints just the rectangles
 * in `stale`, or the whole screen once anything in `Look` has changed. `StepInhabitants` and
 * `Highlight` only mark areas as stale, so nothing shows until the next `DrawScene`. Painting
 * follows the order of `CityDrawList`, and `ObjectsAt` reads it backwards. The scroll offsets,
 * `CityObjects` and `CityDrawList` are globals, so there can be only one such view at a time.
 */
#include "screens/world/city_picture.h"

#include <algorithm>
#include <cstdlib>

#include "base/random.h"
#include "base/saturate.h"
#include "base/text.h"
#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "engine/primitives.h"
#include "screens/common/hit_test.h"
#include "screens/world/city_inhabitants.h"
#include "state/batiments.h"
#include "state/partie.h"
#include "state/selection.h"
#include "state/tunnel.h"
#include "ui/power_use.h"

namespace vanteris {
namespace {

constexpr Point ScrollStep = {32, 24};
// Compared before a step is taken, so an offset may end up to one step beyond: from 1340 a scroll
// to the left still goes to 1372.
constexpr Point LeastScroll = {-739, -440};
constexpr Point MostScroll = {1341, 928};
// An object is drawn while its point lies here, whatever its frame covers.
constexpr Rect DrawnArea = {-299, -199, 1149, 799};

constexpr int BuildingSets = 16;

constexpr int InhabitantReach = 7;
constexpr Levels RequestBuildingGlow = {10, 7, 2};
constexpr Levels BuildingGlow = {7, 7, 7};
constexpr Rgb SelectionColour = {255, 0, 0};

// Includes the house ids 301 to 313. Markers have a place and a frame but are not painted.
bool IsMarker(const ObjetVille& object) { return object.sIdSprite >= 300 && object.sIdSprite <= 314; }

bool IsBuilding(const ObjetVille& object) {
    return object.sCouche == StandingLayer && (object.sIdSprite < 100 || IsRequestBuilding(object));
}

Point PlaceOf(const ObjetVille& object) {
    return {object.sEcranX + iDecalVilleX, object.sEcranY + iDecalVilleY};
}

Rect Grown(const Rect& rect, int left, int top, int right, int bottom) {
    return {rect.x - left, rect.y - top, rect.w + left + right, rect.h + top + bottom};
}

int LayoutVariant(const Ville& ville) {
    // Drawn from the city's own values, so that a city keeps its variant between visits. The sum
    // is made in 64 bits because adding the style to a saturated `int` could overflow. A key of -7
    // with 3 variants gives 1.
    const std::int64_t key = std::int64_t{Saturate(ville.dAzim + ville.dTang)} + ville.iStyle;
    return static_cast<int>(std::abs(key) % std::max(PartieEnCours.iNbVariantesVille, 1));
}

// Depends on the scroll offsets, so it has to run again after each scroll; `DrawScene` sees to
// that.
void CullCityObjects() {
    CityDrawList.clear();
    for (int index = 0; index < std::ssize(CityObjects); ++index) {
        // A power takes an inhabitant away by clearing its sprite id.
        if (CityObjects[index].sIdSprite == -1) continue;
        const auto [x, y] = PlaceOf(CityObjects[index]);
        if (RectContains(DrawnArea, {x, y, 1, 1})) CityDrawList.push_back(index);
    }
    SortDrawList();
}

}  // namespace

bool IsRequestBuilding(const ObjetVille& object) {
    return object.sIdSprite >= 401 && object.sIdSprite <= 499;
}

int TerrainShown(const Node& node) { return std::clamp<int>(node.iTypeNode, 0, NbTerrains); }

int CivilisationShown(const Pop& pop) { return std::clamp(pop.iCivilisation, 0, CaracMax); }

CityPicture::CityPicture(const Node& node, Pop& pop, Ville& ville)
    : inhabitantSprite(LoadSprite(Format("INTER\\E%d.SPR", InhabitantSpriteSet(pop)))) {
    bVilleTunnel = fnRechTunnelVille(ville, PartieEnCours.pLTunnels) != nullptr;
    // The roll is stored in the people, so their later views show the same temples.
    if (pop.cCulte == -1) pop.cCulte = static_cast<std::int8_t>(Rand() % CultCount);
    // A peer or a file may bring any number, and a people may fall back below the size of its cities.
    ifnChargeTerrains(TerrainShown(node));
    ifnChargeTemples(std::clamp<int>(pop.cCulte, 0, CultCount - 1));
    ifnChargeBatiments(std::clamp(ville.iStyle, 0, BuildingSets - 1));
    ifnChargeVille(LayoutVariant(ville), CivilisationShown(pop),
                   std::clamp<int>(ville.cTaille, 0, CivilisationShown(pop)));
    // The order matters from here on. Figures need the houses of the loaded layout, faith needs
    // the figures, and the projection must come after both so that the new objects get a screen
    // position too. Culling uses those positions and the offsets set by `Recentre`, so it comes
    // last.
    AddInhabitants(pop, ville);
    DistributeFaithKinds(ville, iSelDieu);
    fnProjetteObjetsVille();
    Recentre();
    CullCityObjects();
    // What the ground of an incomplete data set leaves bare must not show the last screen.
    BackgroundBuffer.pixels.fill(0);
}

CityPicture::~CityPicture() { UnloadSpriteSets(); }

void CityPicture::ScrollLeft() {
    if (iDecalVilleX < MostScroll.x) iDecalVilleX += ScrollStep.x;
}

void CityPicture::ScrollRight() {
    if (iDecalVilleX > LeastScroll.x) iDecalVilleX -= ScrollStep.x;
}

void CityPicture::ScrollUp() {
    if (iDecalVilleY < MostScroll.y) iDecalVilleY += ScrollStep.y;
}

void CityPicture::ScrollDown() {
    if (iDecalVilleY > LeastScroll.y) iDecalVilleY -= ScrollStep.y;
}

void CityPicture::Recentre() {
    iDecalVilleX = CityScrollOriginX;
    iDecalVilleY = CityScrollOriginY;
}

// The frame of a house covers wherever its inhabitants may show.
void CityPicture::StepInhabitants() {
    MoveInhabitants();
    // Walking changes which figure stands in front, so the list is sorted again. It is not culled
    // here: a figure that crosses the edge of `DrawnArea` joins or leaves at the next full
    // repaint.
    SortDrawList();
    for (const ObjetVille& object : CityObjects) {
        if (IsHouse(object)) stale.push_back(Grown(RectOf(object), 5, 15, 5, 0));
    }
}

// What was painted last comes first. Buildings answer within their frame, figures also 7 pixels
// around it: one of 10 by 20 pixels answers over 24 by 34.
std::vector<int> CityPicture::ObjectsAt(Point at) const {
    std::vector<int> hits;
    std::copy_if(CityDrawList.rbegin(), CityDrawList.rend(), std::back_inserter(hits), [&](int index) {
        const ObjetVille& object = CityObjects[index];
        if (!InhabitantOf(object)) return IsBuilding(object) && IsInside(at, RectOf(object));
        constexpr int By = InhabitantReach;
        return IsInside(at, Grown(RectOf(object), By, By, By, By));
    });
    return hits;
}

void CityPicture::Highlight(int building) {
    if (building == highlighted) return;
    // The old building must be painted again without its glow, the new one with it. A negative
    // index stands for none.
    for (int index : {highlighted, building}) {
        if (index >= 0) stale.push_back(RectOf(CityObjects[index]));
    }
    highlighted = building;
}

// Whatever affects more than a few rectangles belongs here. A field left out would change without
// a repaint.
CityPicture::Look CityPicture::CurrentLook() {
    return {{iDecalVilleX, iDecalVilleY}, iSelHabitant, bCouleursFoi, bAnimPouvoir, CityObjects.size()};
}

void CityPicture::DrawScene() {
    if (const Look look = CurrentLook(); look != painted) {
        painted = look;
        CullCityObjects();
        // Replaces the smaller areas marked so far, which the full screen covers anyway.
        stale = {ScreenRect};
    }
    for (const Rect& rect : stale) {
        const Rect area = Intersection(rect, ScreenRect);
        if (area.w <= 0 || area.h <= 0) continue;
        // In the order left, right, top, bottom, not as a `Rect`: an area at 100, 50 of 200 by 80
        // gives 100, 300, 50, 130.
        ClipRect = {area.x, area.x + area.w, area.y, area.y + area.h};
        // The whole list is painted for each area and the clip cuts it down, so objects that
        // overlap the area come out in the right order.
        for (int index : CityDrawList) {
            const ObjetVille& object = CityObjects[index];
            InhabitantOf(object) ? DrawInhabitant(object) : DrawScenery(object, index == highlighted);
        }
        // Inside the loop, since repainting an area wipes the part of the outline within it.
        OutlineSelection();
        AddDirtyRect(area);
    }
    stale.clear();
    ClipRect = {};
}

// An object without a mapping is looked up among the inhabitants' frames. If no frame is found the
// rectangle is empty, and `DrawScene` skips it.
Rect CityPicture::RectOf(const ObjetVille& object) const {
    const SpriteMapping* mapping = MappingOf(object);
    const SpriteFrame* frame = mapping ? FindSpriteFrame(SpriteFiles[mapping->file].sprite, mapping->frame)
                                       : FindSpriteFrame(inhabitantSprite, object.sImage);
    const auto [x, y] = PlaceOf(object);
    return frame ? PlaceFrame(*frame, x, y) : Rect{};
}

void CityPicture::DrawInhabitant(const ObjetVille& object) const {
    const auto [x, y] = PlaceOf(object);
    DrawSpriteFrame(inhabitantSprite, BackgroundBuffer, x, y, object.sImage);
    if (bCouleursFoi) {
        // `InhabitantOf` is not null here, as `DrawScene` sends only inhabitants this way.
        // Dividing by 16 turns a component of 240 into a level of 15.
        const auto [red, green, blue] = aCouleursFoi[InhabitantOf(object)->cFoi];
        DrawSpriteBrightened(inhabitantSprite, BackgroundBuffer, x, y, object.sImage,
                             {red / 16, green / 16, blue / 16});
    }
}

// Over everything: a click picks the rearmost of a crowd, whom the others would hide.
void CityPicture::OutlineSelection() const {
    if (iSelHabitant < 0 || iSelHabitant >= std::ssize(CityObjects)) return;
    const ObjetVille& object = CityObjects[iSelHabitant];
    // The index can outlive its figure, so the object is checked as well as the range.
    if (InhabitantOf(object)) DrawRectOutline(BackgroundBuffer, RectOf(object), SelectionColour);
}

void CityPicture::DrawScenery(const ObjetVille& object, bool lit) {
    const SpriteMapping* mapping = MappingOf(object);
    if (!mapping || IsMarker(object)) return;
    const SpritePtr& sprite = SpriteFiles[mapping->file].sprite;
    const auto [x, y] = PlaceOf(object);
    DrawSpriteFrame(sprite, BackgroundBuffer, x, y, mapping->frame);
    if (!lit) return;
    // A second pass over the frame just drawn, so the glow adds to the normal picture.
    DrawSpriteBrightened(sprite, BackgroundBuffer, x, y, mapping->frame,
                         IsRequestBuilding(object) ? RequestBuildingGlow : BuildingGlow);
}

}  // namespace vanteris
