/*
 * Lets the player place a city by pointing, on a globe for a planet and on a flat map for a
 * special node. `ChooseSpot` zeroes `dAzimFondation` and `dTangFondation` and runs one of two
 * screens, which rewrite the pair as the mouse moves: the pointer becomes coordinates, these are
 * snapped to a grid and then compared with the node's cities. A free spot moves the marker there
 * and a crowded one hides it. A left click or Escape ends the screen, though on the globe a click
 * counts only while the marker shows.
 */
#include "screens/flow/city_spot.h"

#include <algorithm>
#include <cmath>

#include "base/saturate.h"
#include "engine/dirty_rects.h"
#include "engine/primitives.h"
#include "screens/common/flat_map.h"
#include "screens/common/globe_picker.h"
#include "screens/common/narration.h"
#include "state/selection.h"
#include "ui/power_use.h"

namespace vanteris {
namespace {

constexpr Point NodeNamePlace = {10, 80};
constexpr Point MapCentre = {ScreenWidth / 2, ScreenHeight / 2};
constexpr Point GlobeAimOffset = {-8, -8};

constexpr double SmallestGlobeGrid = Pi / 16;
constexpr double FlatGrid = 20;
// No city may be this close on both axes.
constexpr double GlobeClearance = HalfDegreesToRadians(5);
// Half of `FlatGrid`, so a city on the grid blocks its own spot but not the neighbours, which are
// 20 away.
constexpr double FlatClearance = 10;

// Rounds towards positive infinity, not to the nearest line: with a grid of 20, 21 gives 40, 20
// stays 20 and -21 gives -20.
double SnapUp(double value, double grid) { return std::ceil(value / grid) * grid; }

// Tests the pair `dAzimFondation` and `dTangFondation`, so callers must store the candidate there
// first.
bool IsSpotCrowded(const Node& node) {
    // On a globe angles wrap round, and `acos(cos(d))` folds a difference into 0 to Pi: 359 and 1
    // degrees come out 2 apart. The flat map has no wrap, so the plain difference serves.
    const auto near = [&node](double a, double b) {
        return node.cClasseNode == NodeSpecial ? std::abs(a - b) < FlatClearance
                                               : std::acos(std::cos(a - b)) < GlobeClearance;
    };
    return std::ranges::any_of(node.pLPop, [&](const Pop& pop) {
        return std::ranges::any_of(pop.pLVilles, [&](const Ville& ville) {
            return near(ville.dAzim, dAzimFondation) && near(ville.dTang, dTangFondation);
        });
    });
}

// The square that shows where the city would stand.
class SpotMarker {
public:
    const std::optional<Point>& At() const { return at; }

    // Marks the old place and then the new one as dirty, so the square is wiped from the first and
    // drawn at the second.
    void MoveTo(std::optional<Point> point) {
        Invalidate();
        at = point;
        Invalidate();
    }

    void Draw() const {
        if (!at) return;
        FillRect(BackBuffer, {at->x - 3, at->y - 3, 8, 8}, {255, 255, 255});
        FillRect(BackBuffer, {at->x - 1, at->y - 1, 4, 4}, {255, 0, 0});
    }

private:
    void Invalidate() const {
        // Runs from -5 to +4 around the point, which covers the whole white square, from -3 to +4.
        if (at) AddDirtyRect(at->x - 5, at->y - 5, 10, 10);
    }

    std::optional<Point> at;
};

// Ends on a picture without widgets, which the naming of the people keeps.
void ShowBarePicture(Ecran& screen) {
    screen.RemoveAllWidgets();
    screen.HideMouseCursor();
    screen.Refresh();
}

class GlobeSpotPicker : public GlobePicker {
public:
    explicit GlobeSpotPicker(Node& planet) : GlobePicker(planet, TxtFoundCity) {}

    void Run() override {
        AddText(node->szNom, NodeNamePlace, {Font::Medium});
        DimSky();
        Refresh();
        if (bInterDirect) Narrate(*this, "VOA01301");
        ResetInput();
        Loop();
        ShowBarePicture(*this);
    }

private:
    void OnEscape() override { Leave(); }

    void OnEvent() override {
        if (lastMessage == platform::MsgMouseMove) Aim();
        // Takes the place under the marker, not under the pointer, so the city stands where the
        // square was shown.
        if (lastMessage == platform::MsgLeftDown && marker.At() && TakeSpotAt(*marker.At())) Leave();
    }

    bool TakeSpotAt(Point point) {
        const std::optional<LatLong> place = globe.ScreenToLatLong(point);
        if (!place) return false;
        dAzimFondation = place->longitude;
        dTangFondation = place->latitude;
        return true;
    }

    void Aim() {
        // Off the globe `TakeSpotAt` fails before it writes, so the marker goes but the last
        // coordinates stay.
        if (!TakeSpotAt(Point{mouseX, mouseY} + GlobeAimOffset)) return marker.MoveTo({});
        // The smaller the globe, the coarser the grid: half the radius `SphereRadius[0]` doubles
        // the step to Pi / 8.
        const double grid = SmallestGlobeGrid * SphereRadius[0] / GlobeRadius(*node);
        dAzimFondation = SnapUp(dAzimFondation, grid);
        dTangFondation = SnapUp(dTangFondation, grid);
        if (const std::optional<Point> point = globe.LatLongToScreen({dAzimFondation, dTangFondation}))
            marker.MoveTo(IsSpotCrowded(*node) ? std::nullopt : point);
    }

    void PaintOnGlobe() override { marker.Draw(); }

    SpotMarker marker;
};

class FlatSpotPicker : public Ecran {
public:
    explicit FlatSpotPicker(Node& level) : node(&level), map(level) {}

    void Run() override {
        AddPickerTitle(*this, TxtFoundCity);
        orbs.Show({OrbUp, OrbDown});
        AddText(node->szNom, NodeNamePlace, {Font::Medium});
        ResetInput();
        Loop();
        ShowBarePicture(*this);
    }

private:
    void OnEscape() override { Leave(); }

    void OnEvent() override {
        if (lastMessage == platform::MsgMouseMove && node) Aim();
        if (lastMessage != platform::MsgLeftDown) return;
        const Point point = marker.At().value_or(Point{});
        dAzimFondation = point.x - MapCentre.x;
        dTangFondation = MapCentre.y - point.y;
        Leave();
    }

    void Aim() {
        // Coordinates count from the centre of the screen, with the second axis pointing up. A
        // pointer 33 right of the centre and 7 above it gives 40 and 20, and the marker then goes
        // 40 right and 20 up.
        dAzimFondation = SnapUp(mouseX - MapCentre.x, FlatGrid);
        dTangFondation = SnapUp(MapCentre.y - mouseY, FlatGrid);
        if (IsSpotCrowded(*node)) return marker.MoveTo({});
        marker.MoveTo(MapCentre + Point{Saturate(dAzimFondation), -Saturate(dTangFondation)});
    }

    // The map is painted first because it would cover the marker.
    void Refresh() override {
        map.Draw();
        Update();
        marker.Draw();
        Draw();
    }

    Handle<Node> node;
    FlatMap map;
    OrbControl orbs{*this};
    SpotMarker marker;
};

}  // namespace

void ChooseSpot(Node& node) {
    // The starting value is also the answer when the player never points at a spot, or when the
    // node's class opens no picker.
    dAzimFondation = dTangFondation = 0;
    if (node.cClasseNode == NodePlanete) {
        GlobeSpotPicker(node).Run();
    } else if (node.cClasseNode == NodeSpecial) {
        FlatSpotPicker(node).Run();
    }
}

}  // namespace vanteris
