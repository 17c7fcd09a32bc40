// Every bubble of the game, in a view that turns. It also picks the bubble of a pending order.

#include <algorithm>

#include "base/settings.h"
#include "engine/blitters.h"
#include "engine/primitives.h"
#include "engine/sound/sound.h"
#include "rules/detection.h"
#include "screens/common/look.h"
#include "screens/common/orb_control.h"
#include "screens/entries.h"
#include "screens/world/bubbles.h"
#include "screens/world/cosmos_view.h"
#include "state/partie.h"
#include "state/selection.h"
#include "state/tumul.h"
#include "ui/orders.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point NamePlace = {20, 20};
// The seat of chaos stands here, and every link starts from it.
constexpr Point BasePlace = {320, 460};
constexpr int BubbleFrames = 47;
constexpr int BaseFrames = 15;
constexpr int LinkSegments = 25;

// What `cCouleur` means here.
enum MapColour : std::int8_t { MapOwn, MapChaos, MapKnown, MapOther };

// Chaos is tested first, so even the player's own bubble turns red once it is past the limit. A
// bubble without an owner, whose id is not above zero, is never looked up among the known gods.
MapColour ColourOf(const Bulle& bulle, const Dieu& player) {
    if (bulle.iTumul > TumulOfRedBubble) return MapChaos;
    if (bulle.iIdDieu == player.iIdent) return MapOwn;
    return bulle.iIdDieu > 0 && player.pLIdDieuxConnus.Contains(bulle.iIdDieu) ? MapKnown : MapOther;
}

// The view's azimuth and tilt are the screen's own while it runs, and go back to the god when it leaves.
void PlaceBubble(Bulle& bulle, Dieu& player) {
    const Point3 position = UniversePosition(bulle);
    bulle.iPos_x = position.x;
    bulle.iPos_y = position.y;
    bulle.iPos_z = position.z;
    bulle.cInitcoord = 1;
    // The stored angles count half degrees: 90 of them are 45 degrees, or about 0.785 radians.
    constexpr double RadiansPerHalfDegree = 3.14159265359 / 360;
    player.dObs_azim = iObsAzim * RadiansPerHalfDegree;
    player.dObs_tang = iObsTang * RadiansPerHalfDegree;
    player.dObs_roll = iObsRoll * RadiansPerHalfDegree;
}

Point PlaceOf(const Bulle& bulle) { return {bulle.iAff_x, bulle.iAff_y}; }

// A curve from the seat of chaos toward the bubble, which gets further the more chaos the bubble has.
void DrawLink(const Bulle& bulle) {
    // A cubic Bezier curve. Its two control points are set out from the middle of the screen and
    // not from the base, which bends the link. With d = (-200, -300) they lie at (-120, -200) and
    // (-80, -100) from that middle.
    const Point end = PlaceOf(bulle);
    const Point d = end - BasePlace;
    const Point first = {d.x * 3 / 5 + ScreenWidth / 2, d.y * 2 / 3 + ScreenHeight / 2};
    const Point second = {d.x * 2 / 5 + ScreenWidth / 2, d.y / 3 + ScreenHeight / 2};
    // A percentage, held between 0 and 100. At 50 the link has 50 * 25 / 100 = 12 segments, and
    // below 4 it has none.
    const int strength = std::clamp(bulle.iTumul, 0, TumulOfRedBubble) * 100 / TumulOfRedBubble;
    const int segments = strength * LinkSegments / 100;

    Point from = BasePlace;
    for (int i = 0; i < segments; ++i) {
        // Divided by the full count and not by `segments`, so a weak link is the first part of the
        // same curve rather than a smaller one. The first pass has t = 0 and stays on the base;
        // the furthest t is 24 / 25.
        const double t = static_cast<double>(i) / LinkSegments;
        const double u = 1 - t;
        const auto along = [&](int Point::*axis) {
            return static_cast<int>(u * u * u * (BasePlace.*axis) + 3 * t * u * u * (first.*axis) +
                                    3 * t * t * u * (second.*axis) + t * t * t * (end.*axis));
        };
        const Point to = {along(&Point::x), along(&Point::y)};
        // The red fades along the part that is drawn. With 12 segments each step takes off 21,
        // from 255 down to 24. The division is safe from zero because the loop does not run
        // without segments.
        DrawLine(BackgroundBuffer, from.x, from.y, to.x, to.y, {255 - i * (255 / segments), 0, 0});
        from = to;
    }
}

// A conquest cannot be aimed at the player's own bubble.
bool Accepts(const OrdreBase& order, const Bulle& bulle) {
    return order.GetNumero() != Ordre10 || bulle.iIdDieu != iSelDieu;
}

// Positions and frames live in the bubble records themselves: MoveBubbles updates them, and both
// painting and picking read them back through PlaceOf. The selection is kept as an id in
// `iSelBulle`.
class EcranMultivers : public CosmosView {
public:
    EcranMultivers() : CosmosView(InterMultivers) {}

    void Run() override {
        if (!pMemDieu) return Leave(InterMenuPrincipal);
        PlayScreenMusic("MUS\\MULTI.WAV");
        // Both angles must be copied before Survey, because PlaceBubble overwrites them in the
        // god's record. They are written back after the view has closed.
        dAzimUnivers = pMemDieu->dObs_azim;
        dTangUnivers = pMemDieu->dObs_tang;
        iSelDieu = pMemDieu->iIdent;
        // No bubble is picked on entry, so an order cannot receive one left selected by another
        // screen.
        iSelBulle = -1;
        Survey(*pMemDieu);
        // Projects the bubbles once with the restored angles, so that the first picture already
        // has their places on the screen.
        MoveBubbles();
        AddWidgets();
        RunView();

        // Runs after the view whichever way it ended, so a bubble that is still picked goes to the
        // pending order.
        GiveBubbleToOrder();
        if (!pMemDieu) return;
        pMemDieu->dObs_azim = dAzimUnivers;
        pMemDieu->dObs_tang = dTangUnivers;
    }

private:
    // The base's sprite is loaded only during the alert, and PaintScene draws it under the same
    // condition. Each living bubble gets its place and colour here once; the turning of the view
    // later changes only its projection.
    void Survey(Dieu& player) {
        fnAlerteTumul(PartieEnCours);
        SetBackground(bAlerteTumul ? "INTER\\multred.mvq" : NightSky);
        if (bAlerteTumul) {
            base = LoadSprite("INTER\\kbase.spr");
            player.pLIdEvents.Add(SawChaos);
        }
        player.pLIdEvents.Add(SawUniverse);
        for (Bulle& bulle : PartieEnCours.pLBulles) {
            if (bulle.bDetruite) continue;
            PlaceBubble(bulle, player);
            bulle.cCouleur = ColourOf(bulle, player);
            // Bubbles that belong to nobody count as foreign too.
            if (bulle.iIdDieu != player.iIdent) player.pLIdEvents.Add(SawForeignBubble);
        }
    }

    void AddWidgets() {
        orbs.Show({OrbUp, OrbRight, OrbDown, OrbLeft, OrbCentre});
        if (const OrdreBase* order = GetPendingOrder()) {
            // While an order waits for its target, the view does not turn by itself.
            idle = false;
            AddText(UiText(order->GetNumero() == Ordre10 ? TxtPickForeignBubble : TxtPickBubble), HintPlace,
                    HintLook);
        } else {
            ankh.UpdateAnkh();
        }
        name = AddText({}, BelowAnyHint(NamePlace), {.font = Font::Medium, .style = WideHalo});
        ShowGauge();
    }

    // OK and cancel are read by the power in use.
    void OnAnkhItem(AnkhItem item) override {
        if (!PowerInUse()) CosmosView::OnAnkhItem(item);
    }

    // Entering needs a bubble that is already picked, then the centre orb or a double click. The
    // answer is true even when TryToEnter refuses the bubble.
    bool OnControls() override {
        Bulle* bulle = Picked();
        if (!bulle || !ControlsLive() || !(orbs.Clicked(OrbCentre) || DoubleClick())) return false;
        TryToEnter(*bulle);
        return true;
    }

    void OnSceneEvent() override {
        // The base is tested before the bubbles, so a double click on it leads to combat with the
        // god of the Tumul instead of picking a bubble that lies over it.
        if (DoubleClick() && !PowerInUse() &&
            IsInside(Mouse(), SpriteFrameRect(base, BasePlace.x, BasePlace.y, 0))) {
            iIdDieuCible = ifnDieuTumul(PartieEnCours).iIdent;
            Leave(InterCombat);
        } else if (LeftDown() && !bAnimPouvoir) {
            Pick();
        } else if (RightDown() && Picked() && !PowerInUse()) {
            ShowPowersOf(*Picked());
        }
    }

    static Bulle* Picked() { return PartieEnCours.pLBulles.Find(iSelBulle); }

    // Takes the bubble whose centre is nearest to the mouse, not the one in front. Distances stay
    // squared, which needs no root. A centre exactly one radius away is not hit, and of two at
    // equal distance the first in the list wins. A click on nothing clears the selection and the
    // name.
    void Pick() {
        pMemBulle = nullptr;
        std::int64_t nearest = BubbleRadius * BubbleRadius;
        for (Bulle& bulle : PartieEnCours.pLBulles) {
            if (bulle.bDetruite || SquaredLength(Mouse() - PlaceOf(bulle)) >= nearest) continue;
            nearest = SquaredLength(Mouse() - PlaceOf(bulle));
            pMemBulle = &bulle;
        }
        iSelBulle = pMemBulle ? pMemBulle->iIdent : -1;
        SetText(name, pMemBulle ? std::string_view(pMemBulle->szNom) : "");
        // A list opened by a right click belongs to the bubble picked before.
        powerList.Clear();
    }

    void TryToEnter(Bulle& bulle) {
        pMemBulle = &bulle;
        // For a pending order, the answer of Accepts replaces that of the shields, so a target can
        // be entered in spite of them. A debug level above 1 lets the player in either way.
        bool allowed = PassShields(bulle);
        if (const OrdreBase* order = GetPendingOrder()) allowed = Accepts(*order, bulle);
        if (!pMemDieu || (!allowed && cDebug <= 1)) return;
        // From now on ColourOf gives MapKnown for this owner's bubbles, unless chaos has taken
        // them.
        if (bulle.iIdDieu > 0 && bulle.iIdDieu != iSelDieu) pMemDieu->pLIdDieuxConnus.Add(bulle.iIdDieu);
        Leave(InterBulleSphere);
    }

    static void GiveBubbleToOrder() {
        OrdreBase* order = GetPendingOrder();
        if (!order || !Picked()) return;
        pMemBulle = Picked();
        if (!Accepts(*order, *pMemBulle)) return;
        order->SetBulleCible(pMemBulle);
        CompletePendingOrder();
    }

    // The scene stands still while a power is animated. The first turn of an orb clears `idle`,
    // and nothing sets it again while the screen lives.
    void StepScene() override {
        if (bAnimPouvoir || !ViewStepDue(*this, viewStep)) return;
        if (SmallRing()) {
            const double turn = orbs.Turn(OrbLeft, OrbRight);
            const double tilt = orbs.Turn(OrbUp, OrbDown);
            dAzimUnivers += turn;
            dTangUnivers += tilt;
            if (turn != 0 || tilt != 0) idle = false;
        }
        if (idle) dAzimUnivers += IdleTurn;
        MoveBubbles();
    }

    void MoveBubbles() {
        for (Bulle& bulle : PartieEnCours.pLBulles) {
            if (bulle.bDetruite) continue;
            // The frames run from 0 to 46 and start over. The base below has its own cycle of 15.
            bulle.cNumAnim =
                static_cast<std::int8_t>(bulle.cNumAnim + 1 < BubbleFrames ? bulle.cNumAnim + 1 : 0);
            ProjectRecord(bulle, dAzimUnivers, dTangUnivers);
        }
        baseFrame = (baseFrame + 1) % BaseFrames;
        Repaint();
    }

    // The order of painting gives the depth: links, then the base, then the bubbles from back to
    // front, each with its protections beneath its sphere. The outline comes last so that no
    // bubble covers it.
    void PaintScene() override {
        if (!pMemDieu) return;
        const auto bubbles =
            FarthestFirst(PartieEnCours.pLBulles, [](const Bulle& bulle) { return !bulle.bDetruite; });
        if (bAlerteTumul) {
            for (const Bulle* bulle : bubbles) DrawLink(*bulle);
            DrawSpriteFrame(base, BackgroundBuffer, BasePlace.x, BasePlace.y, baseFrame);
        }
        for (const Bulle* bulle : bubbles) {
            // A protection is drawn only if the player's god detects it, so a hidden one does not
            // show on the map.
            const auto seen = [&](int power) {
                return ifnDetectePouvPerm(power, *pMemDieu, bulle->pLPouvPerm);
            };
            PaintProtections(protections, PlaceOf(*bulle), seen(PouvBouclier), seen(PouvBarriere));
            DrawSpriteFrame(spheres[ColourOf(*bulle, *pMemDieu)], BackgroundBuffer, bulle->iAff_x,
                            bulle->iAff_y, bulle->cNumAnim);
        }
        if (Picked()) PaintOutline(SquareAround(PlaceOf(*Picked()), BubbleRadius));
    }

    // Indexed by MapColour, so the order must stay own, chaos, known, other.
    const std::array<SpritePtr, 4> spheres = {LoadBubbleSprite("yel"), LoadBubbleSprite("red"),
                                              LoadBubbleSprite("bleu"), LoadBubbleSprite("white")};
    const SpritePtr protections = LoadProtectionSprite();
    SpritePtr base;  // the seat of chaos, during the alert
    int baseFrame = 0;
    OrbControl orbs{*this};
    WidgetId name;
    Period viewStep{100};
    double dAzimUnivers = 0;
    double dTangUnivers = 0;
    bool idle = true;  // the view turns by itself until the player turns it
};

}  // namespace

void ExecuteMultivers() { Execute<EcranMultivers>(); }

}  // namespace vanteris
