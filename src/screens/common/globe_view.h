#pragma once

// A planet in the middle of the screen: its surface, the lands of its peoples, their cities, the god's anchor
// and a veil of clouds. A screen turns it by changing the node's `dAzim`.
//
//     void Refresh() override {
//         globe.Invalidate();
//         Update();
//         globe.Draw();
//         Draw();
//     }

#include <optional>

#include "engine/sphere_texture.h"
#include "engine/sprite.h"
#include "state/node.h"
#include "ui/widgets.h"

namespace vanteris {

// In radians. Longitudes grow to the right, latitudes upwards.
struct LatLong {
    double longitude = 0;
    double latitude = 0;
};

// The still that a globe is shown against.
constexpr std::string_view GlobeStill = "INTER\\fichfond.mvq";

int GlobeRadius(const Node& node);

class GlobeView {
public:
    // Only a planet is drawn; one without a proper terrain is given one at random. The lands are painted now.
    explicit GlobeView(Node& shown);

    void Invalidate() const;
    // Into `BackBuffer`. It notes in their records where the visible cities and the anchor are on the screen.
    void Draw();

    // Whether the anchor has been placed is not asked.
    bool IsNearAnchor(Point point) const;
    Ville* CityAt(Point point) const;

    // Both refuse the very rim of the disc, and the second the far side.
    std::optional<LatLong> ScreenToLatLong(Point point) const;
    std::optional<Point> LatLongToScreen(LatLong place) const;

private:
    void PaintTerritories();
    void DrawCities();
    void DrawAnchor();

    Handle<Node> node;
    int radius;
    Rect disc;
    Rect cloudDisc;
    std::optional<SphereTexture> nodeTexture;
    std::optional<SphereTexture> territoryTexture;
    std::optional<SphereTexture> cloudTexture;
    SpritePtr anchorSprite;
};

}  // namespace vanteris
