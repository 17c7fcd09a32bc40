/*
 * Draws a turning planet in layers and converts between screen points and places on it. The
 * constructor loads the textures and paints the lands; Draw then lays down ground, lands, cities,
 * anchor and clouds, in that order, all turned by the node's `dAzim`. Cities and anchor are placed
 * by LatLongToScreen, which CityAt and IsNearAnchor use too, so hits follow the rotation.
 * ScreenToLatLong is its inverse for the near side.
 */
#include "screens/common/globe_view.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "base/saturate.h"
#include "base/text.h"
#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "rules/turn/territory.h"
#include "screens/common/city_markers.h"
#include "screens/common/pointed_place.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr Point Centre = {ScreenWidth / 2, ScreenHeight / 2};
constexpr int TerritoryColours = 254;
constexpr float GroundThroughTerritory = 0.7F;
constexpr Pixel CloudTint = 0x7FFF;
constexpr Levels AnchorHighlight = {20, 20, 20};

constexpr Rect CentredSquare(int side) {
    return {(ScreenWidth - side) / 2, (ScreenHeight - side) / 2, side, side};
}

// With a radius of 100, points up to about 98 pixels from the centre pass. The margin also keeps
// the square root in ScreenToLatLong above zero.
bool IsWithinRim(double x, double y, int radius) { return x * x + y * y <= radius * radius - 400; }

}  // namespace

int GlobeRadius(const Node& node) {
    // A size outside the table takes the nearest entry.
    return SphereRadius[std::clamp<int>(node.iTaille, 0, NbTaillesNode - 1)];
}

// Each member is computed from the one before it, so their order of declaration matters. A radius
// of 90 gives a disc 180 wide and clouds 200 wide.
GlobeView::GlobeView(Node& shown)
    : node(&shown),
      radius(GlobeRadius(shown)),
      disc(CentredSquare(2 * radius)),
      cloudDisc(CentredSquare(disc.w * 100 / 90)) {
    // Leaves `nodeTexture` empty, which makes Draw do nothing.
    if (shown.cClasseNode != NodePlanete) return;
    if (shown.iTypeNode < 1 || shown.iTypeNode > NbTerrainsPlanete)
        shown.iTypeNode = static_cast<std::int8_t>(Rand() % NbTerrainsPlanete + 1);

    nodeTexture = SphereTexture::Load(Format("CARTE\\NODE%02d.TGA", shown.iTypeNode), disc.w, disc.h);
    if (!nodeTexture) return;
    territoryTexture = SphereTexture::Load("CARTE\\INFOVILLES.TGA", disc.w, disc.h);
    if (territoryTexture) PaintTerritories();
    cloudTexture = SphereTexture::Load("CARTE\\NUAGE01.TGA", cloudDisc.w, cloudDisc.h);
    if (cloudTexture) anchorSprite = LoadSprite("INTER\\ancre.spr");
}

void GlobeView::PaintTerritories() {
    // Index 0 is set aside as the key colour and fills the whole texture before the lands are
    // painted.
    territoryTexture->SetKeyColour(0);
    territoryTexture->SetPaletteEntry(0, territoryTexture->GetKeyColour());
    territoryTexture->Fill(0);
    ForEachLivingCity(*node, [this](const Pop& pop, const Ville& ville) {
        // Gives 1 to 254 and so never the key index: people 253 get 254, and people 254 start
        // again at 1. Peoples 254 apart share a colour.
        const auto colour = static_cast<std::uint8_t>(pop.iIdent % TerritoryColours + 1);
        // Where lands overlap, the city painted later covers the earlier one.
        territoryTexture->PaintDisc(ville.dAzim, ville.dTang, colour, dfnRayonInfluencePop(pop, *node));
    });
}

// Markers and the anchor reach beyond the disc.
void GlobeView::Invalidate() const {
    if (cloudTexture) {
        AddDirtyRect(cloudDisc.x - 25, cloudDisc.y - 25, cloudDisc.w + 25, cloudDisc.h + 25);
    } else {
        AddDirtyRect(disc.x - 5, disc.y - 5, disc.w + 10, disc.h + 35);
    }
}

void GlobeView::Draw() {
    if (!node || !nodeTexture) return;
    nodeTexture->SetRotation(-node->dAzim);
    nodeTexture->Draw(BackBuffer, disc.x, disc.y);
    if (territoryTexture) {
        territoryTexture->SetRotation(-node->dAzim);
        territoryTexture->DrawBlended(BackBuffer, disc.x, disc.y, GroundThroughTerritory);
    }
    DrawCities();
    DrawAnchor();
    if (cloudTexture) {
        // The clouds turn a third as far as the ground: 30 degrees of turning moves them 10, so
        // they seem to drift over it.
        cloudTexture->SetRotation(-node->dAzim / 3);
        cloudTexture->DrawShaded(BackBuffer, cloudDisc.x, cloudDisc.y, CloudTint);
    }
    AddDirtyRect(disc);
}

void GlobeView::DrawCities() {
    ForEachLivingCity(*node, [this](const Pop& pop, Ville& ville) {
        const std::optional<Point> at = LatLongToScreen({ville.dAzim, ville.dTang});
        // A city out of sight keeps the screen coordinates noted when it was last drawn.
        if (!at) return;
        ville.iCoordx = at->x;
        ville.iCoordy = at->y;
        DrawCityMarker(BackBuffer, *at, pop, ville, MarkerStyle::Globe);
    });
}

void GlobeView::DrawAnchor() {
    const std::optional<Point> at = LatLongToScreen({node->dAncreAzim, node->dAncreTang});
    if (!at || node->cAncre != 0) return;
    DrawSpriteFrame(anchorSprite, BackBuffer, at->x, at->y, 0);
    // The anchor is pointed at or selected through a special city number, and is then drawn again,
    // brighter, over itself.
    if (iLieuVille == VilleAncre || iSelVille == VilleAncre)
        DrawSpriteBrightened(anchorSprite, BackBuffer, at->x, at->y, 0, AnchorHighlight);
    node->iAncreX = at->x;
    node->iAncreY = at->y;
}

bool GlobeView::IsNearAnchor(Point point) const {
    if (!node) return false;
    const std::optional<Point> foot = LatLongToScreen({node->dAncreAzim, node->dAncreTang});
    // The anchor stands on its foot, so the area is centred 8 pixels above it: from 22 above to 6
    // below, and 9 to either side.
    return foot && std::abs(foot->x - point.x) < 10 && std::abs(foot->y - 8 - point.y) < 15;
}

Ville* GlobeView::CityAt(Point point) const {
    // Also empty when the node is gone, so the search below has a node to work on.
    if (!ScreenToLatLong(point)) return nullptr;
    return FindLivingCity(*node, [&](const Pop&, const Ville& ville) {
        const std::optional<Point> marker = LatLongToScreen({ville.dAzim, ville.dTang});
        return marker && IsNearMarker(*marker, point);
    });
}

std::optional<LatLong> GlobeView::ScreenToLatLong(Point point) const {
    const double right = point.x - Centre.x;
    const double up = Centre.y - point.y;
    if (!node || !IsWithinRim(right, up, radius)) return std::nullopt;
    const double u = right / radius;
    const double v = up / radius;
    // The root is the depth towards the viewer. At radius 100, a point 50 right of the centre
    // gives atan(0.5 / 0.866), or 30 degrees, less the planet's turn. The longitude is not brought
    // back into a fixed range.
    return LatLong{std::atan(u / std::sqrt(1 - u * u - v * v)) - node->dAzim, std::asin(v)};
}

std::optional<Point> GlobeView::LatLongToScreen(LatLong place) const {
    if (!node) return std::nullopt;
    const double facing = place.longitude + node->dAzim;
    // A negative cosine means the place is on the far side.
    if (std::cos(facing) < 0 || std::cos(place.latitude) < 0) return std::nullopt;
    const int right = Saturate(std::sin(facing) * std::cos(place.latitude) * radius);
    const int up = Saturate(std::sin(place.latitude) * radius);
    // The same test as in ScreenToLatLong, so a point returned here can be converted back.
    if (!IsWithinRim(right, up, radius)) return std::nullopt;
    return Point{Centre.x + right, Centre.y - up};
}

}  // namespace vanteris
