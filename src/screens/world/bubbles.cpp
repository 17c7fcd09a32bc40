/*
 * Works out where bubbles lie, whether the player's god may enter one, and what the view from
 * inside it shows. A position comes from a fixed table by bubble number, and the markers come from
 * comparing such positions two at a time, so both follow the bubbles in `PartieEnCours`. The god
 * is read from `pMemDieu`, and without one there is neither passage nor sight of the universe.
 * Some questions change the game: passing a foreign shield takes a toll, and drawing a marker
 * records an event.
 */
#include "screens/world/bubbles.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/text.h"
#include "engine/blitters.h"
#include "engine/video/video.h"
#include "rules/deeds.h"
#include "rules/powers/costs.h"
#include "screens/common/levels.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// By bubble number, from 1. They wind through the plane of x and z.
// clang-format off
constexpr std::array<Point3, 42> aiPositionsBulles = {{
    {-230, -30, 150}, {-250, 0, 110},   {-250, -30, 70},  {-230, 0, 30},    {-250, 30, -10},  {-280, 0, -50},
    {-250, 30, -90},  {-210, 0, -110},  {-170, -30, -90}, {-130, 0, -110},  {-90, 30, -110},  {-70, 0, -70},
    {-90, -30, -30},  {-70, 0, 10},     {-90, -30, 50},   {-50, 0, -130},   {-10, -30, -110}, {-70, 30, -170},
    {-90, 0, -210},   {-70, 30, -250},  {30, 0, -90},     {50, 30, -70},    {70, -30, -110},  {70, 0, -30},
    {110, 0, -120},   {110, -30, -30},  {130, 0, 10},     {170, -30, 30},   {210, 0, 50},     {230, 30, 90},
    {250, 0, 130},    {270, -30, 170},  {250, 0, 210},    {250, 30, 250},   {210, 0, 270},    {180, 30, 290},
    {140, 0, 270},    {110, -30, 270},  {150, 30, -130},  {190, 0, -110},   {230, 30, -110},  {270, 0, -130},
}};
// clang-format on

constexpr std::array<Point, 8> aPosMarqueursBulles = {
    {{0, 100}, {106, 125}, {576, 100}, {408, 141}, {0, 0}, {138, 0}, {469, 0}, {324, 0}}};

// What `cCouleur` means in the views of one bubble, and the letter of its still.
enum InsideColour : std::int8_t { InsideForeign, InsideChaos, InsideOwn };
// Indexed by `InsideColour`, so both must keep the same order: an own bubble, 2, gives
// "INTER\cdmfd_j.mvq".
constexpr std::array InsideLetters = {"b", "r", "j"};

// Guards each lookup at `iIdent - 1`: 1 and 42 pass, 0 and 43 do not.
bool HasOwnPosition(const Bulle& bulle) {
    return bulle.iIdent >= 1 && bulle.iIdent <= std::ssize(aiPositionsBulles);
}

// The marker of a bubble that differs from this one along one axis only.
std::optional<int> MarkerOf(Point3 here, Point3 there) {
    constexpr int InLine = 20;
    constexpr int StraightAhead = 15;
    const int ex = std::abs(here.x - there.x);
    const int ey = std::abs(here.y - there.y);
    const int ez = std::abs(here.z - there.z);
    // Two of the three axes must agree to within 20. A bubble compared with itself, or with one
    // that shares its place, has no marker.
    if (here == there || (ex < InLine) + (ey < InLine) + (ez < InLine) < 2) return std::nullopt;
    // The sum runs from 0 to 7 and indexes both the sprite's frames and `aPosMarqueursBulles`.
    // Bubble 8 at x -210 and bubble 10 at x -130 share y and z: 8 sees 10 under marker 0, and 10
    // sees 8 under marker 2. Bubbles 5 and 7 differ in z alone, and each sees the other under
    // marker 1.
    return (here.x > there.x ? 2 : 0) + (ex < StraightAhead ? 1 : 0) + (ey != 0 ? 4 : 0);
}

}  // namespace

Point3 UniversePosition(const Bulle& bulle) {
    if (HasOwnPosition(bulle)) return aiPositionsBulles[bulle.iIdent - 1];

    std::array<bool, aiPositionsBulles.size()> held{};
    for (const Bulle& other : PartieEnCours.pLBulles) {
        if (!other.bDetruite && HasOwnPosition(other)) held[other.iIdent - 1] = true;
    }
    // The last position is shared once all are held.
    const auto firstFree = [&] { return std::find(held.begin(), held.end() - 1, false); };
    // Replays the choices of the high-numbered bubbles that come earlier in the list. With 1, 2,
    // 43 and 44 alive, 43 gets place 3 and 44 gets place 4. The stop is by address, so `bulle`
    // must be the list's own element; a copy would count itself as an earlier one.
    for (const Bulle& earlier : PartieEnCours.pLBulles) {
        if (&earlier == &bulle) break;
        if (!earlier.bDetruite && !HasOwnPosition(earlier)) *firstFree() = true;
    }
    return aiPositionsBulles[firstFree() - held.begin()];
}

bool PassShields(const Bulle& bulle) {
    Dieu* dieu = pMemDieu;
    if (!dieu) return false;
    if (bulle.iIdDieu == dieu->iIdent) return true;

    std::optional<int> highestRank;
    for (const PouvPerm& power : bulle.pLPouvPerm) {
        if (power.iIdPouv == PouvBouclier && power.iIdDieu != dieu->iIdent)
            highestRank = std::max<int>(highestRank.value_or(power.cRang), power.cRang);
    }
    if (!highestRank) return true;
    // The god's rank must be above the strongest foreign shield: against rank 3 it takes rank 4.
    if (!ifnDieuConnaitPouv(*dieu, PouvRevelation) || dieu->cRang <= *highestRank) return false;

    // The cost is worked out from `ActionCourante`, so its target has to be set first. It stays
    // set even if the toll proves too high.
    ActionCourante.iIdBulleCible = bulle.iIdent;
    const int toll = ifnPouvCout(PouvRevelation, *dieu, PartieEnCours, ActionCourante);
    // A toll equal to the whole flux is refused too.
    if (toll >= dieu->iFluxDivin) return false;
    PayToll(*dieu, toll);
    return true;
}

bool SeesUniverse() { return pMemDieu && ifnDieuConnaitPouv(*pMemDieu, PouvVueUnivers); }

bool ShowInsideOf(Bulle& bulle) {
    bulle.cCouleur = bulle.iIdDieu == iSelDieu ? InsideOwn : InsideForeign;
    // Comes second so that it overrides the owner's colour.
    if (bulle.iTumul > TumulOfRedBubble) bulle.cCouleur = InsideChaos;

    BackgroundBuffer.pixels.fill(0);
    // A god without sight of the universe skips the still, which counts as success.
    const bool shown =
        !SeesUniverse() || ShowVideoStill(Format("INTER\\cdmfd_%s.mvq", InsideLetters[bulle.cCouleur]));
    DrawNeighbourMarkers(bulle);
    return shown;
}

void DrawNeighbourMarkers(const Bulle& bulle) {
    if (!SeesUniverse()) return;
    const SpritePtr markers = LoadSprite("INTER\\mbulle.spr");
    const Point3 here = UniversePosition(bulle);
    // The list includes this bubble too, which `MarkerOf` rejects.
    for (const Bulle& other : PartieEnCours.pLBulles) {
        const std::optional<int> marker = MarkerOf(here, UniversePosition(other));
        if (!marker) continue;
        const Point at = aPosMarqueursBulles[*marker];
        DrawSpriteWhite(markers, BackgroundBuffer, at.x, at.y, *marker);
        pMemDieu->pLIdEvents.Add(SawNeighbour);
    }
}

// The player's own levels are listed even when masked. If two nodes share a code, the later one in
// the list wins.
std::map<int, int> VisibleLevels(const Bulle& bulle) {
    std::map<int, int> levels;
    for (const Node& node : bulle.pLNodes) {
        if (node.cClasseNode != NodeSpecial || node.bDetruit || !IsLevelCode(node.iTypeNode)) continue;
        if (node.iIdDieu == iSelDieu || !ifnRechPouvPerm_Nr(PouvMasqueNode, node.pLPouvPerm))
            levels[node.iTypeNode] = node.iIdent;
    }
    return levels;
}

// Plates lie 30 pixels apart: the first code gives 90, the next 120.
int PlateY(int code) { return (code - FirstLevelCode) * 30 + 90; }

SpritePtr LoadBubbleSprite(std::string_view colour) {
    return LoadRecolouredSprite("INTER\\sblu.spr", Format("INTER\\s%s.col", colour));
}

SpritePtr LoadProtectionSprite() { return LoadSprite("INTER\\barriere.spr"); }

// With both, the ward is painted over the shield at the same point.
void PaintProtections(const SpritePtr& sprite, Point at, bool shield, bool ward) {
    if (shield) DrawSpriteFrame(sprite, BackgroundBuffer, at.x, at.y, 0);
    if (ward) DrawSpriteFrame(sprite, BackgroundBuffer, at.x, at.y, 1);
}

}  // namespace vanteris
