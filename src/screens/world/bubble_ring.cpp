// The player's bubbles on a ring around its god. Here it sets each one's share of energy, and merges them.

#include <set>

#include "base/random.h"
#include "base/text.h"
#include "engine/blitters.h"
#include "engine/sound/sound.h"
#include "rules/deeds.h"
#include "rules/powers/effects.h"
#include "screens/common/divine_pictures.h"
#include "screens/common/info_panel.h"
#include "screens/common/levels.h"
#include "screens/common/orb_control.h"
#include "screens/common/pointed_place.h"
#include "screens/entries.h"
#include "screens/world/bubbles.h"
#include "screens/world/cosmos_view.h"
#include "screens/world/lightning.h"
#include "state/partie.h"
#include "state/selection.h"
#include "state/tumul.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// Shows the intact bubbles of iSelDieu in fixed places round the god's portrait, where the player
// selects one, changes its share of energy or merges another into it. LayoutBubbles fills the
// first nBullesAnneau entries of `ring`, and one index then serves for the bubble, its place, its
// arc and the mouse. OnAnkhItem switches `editing` and `linking` on, and these decide what a press
// or a held button does next. Select ends editing and refreshes the ankh, while StepScene applies
// the changes of share and moves the animations.
constexpr int RingPositions = 12;
// clang-format off
constexpr std::array<Point, RingPositions> aPosAnneauBulles = {{
    {320, 56}, {410, 82}, {478, 148}, {502, 239}, {478, 331}, {411, 398},
    {320, 422}, {229, 398}, {162, 331}, {137, 239}, {162, 148}, {229, 82}}};
// Entry i goes with entry i of aPosAnneauBulles and with the arc sprite numbered i + 1, so neither
// table can be reordered alone.
constexpr std::array<Point, RingPositions> aPosAnneauEclairs = {{
    {319, 82}, {401, 105}, {456, 163}, {477, 236}, {452, 323}, {396, 375},
    {321, 396}, {237, 373}, {182, 314}, {164, 240}, {181, 163}, {243, 103}}};
// clang-format on
constexpr Point HaloPlace = {321, 241};
constexpr Point PortraitPlace = {258, 178};
constexpr Point AboveBubble = {0, -50};

constexpr int PortraitFrame = 1;
constexpr int BubbleFrames = 48;
constexpr int FullShare = 100;
constexpr int None = -1;

bool Carries(const Bulle& bulle, int power) { return ifnRechPouvPerm_Nr(power, bulle.pLPouvPerm) != nullptr; }

void Describe(Bulle& bulle, InfoPanel& panel) {
    int sites = 0;
    std::set<int> levelCodes;
    FaithSums faith;
    for (Node& node : bulle.pLNodes) {
        // The centre counts neither as a site nor towards faith. Special nodes are no sites
        // either, but their faith is added.
        if (node.cClasseNode == NodeCentre) continue;
        if (node.cClasseNode != NodeSpecial) {
            ++sites;
        } else if (IsLevelCode(node.iTypeNode)) {
            // The set gives each level one line, in the order of the codes, even if several nodes
            // share a code.
            levelCodes.insert(node.iTypeNode);
        }
        faith.Add(node);
    }

    panel.AddFigure(TxtSites, sites);
    // The texts must stand in the order of the codes: the code two above FirstLevelCode takes the
    // second text after TxtFirstSpecialNode.
    for (const int code : levelCodes) panel.AddLine(UiText(TxtFirstSpecialNode + code - FirstLevelCode));
    if (bulle.iTumul > 0 && bAlerteTumul) panel.AddFigure(TxtTumul, bulle.iTumul);
    panel.AddFigure(TxtDegenesis, bulle.iDegenes);
    // With a population of 3,000,000 and a divisor of 1000, the bar gets 300 * 100 / 1000 = 30.
    panel.AddBar(TxtTumul, DivideBy10000(bulle.iPopu) * 100 / FluxDivisor());
    // The product is made in 64 bits because it can pass the range of an int: a share of 100 with
    // a degenesis of 50,000,000 gives 5,000,000,000.
    panel.AddBar(TxtUpkeep, std::int64_t{bulle.iNrjImpos} * bulle.iDegenes / (FluxDivisor() * 100));
    panel.AddBar(TxtFaith, faith.Percent());
    panel.AddBar(TxtImposedEnergy, bulle.iNrjImpos);
}

class EcranAnneauBulles : public CosmosView {
public:
    EcranAnneauBulles() : CosmosView(InterAnneauBulles) {}

    void Run() override {
        PlayScreenMusic("MUS\\BULLE.WAV");
        for (Position& position : ring) {
            // Random first frames keep the bubbles from turning in step, and the remainder keeps
            // them below BubbleFrames.
            position.frame = Rand() % (BubbleFrames - 1);
            position.lightning.frame = Rand() % (Lightning::Frames - 1);
        }
        if (!pMemDieu || !SetBackground("INTER\\sphfd.mvq")) return LeaveBack();
        portrait = LoadGodPortrait(pMemDieu->cClasseDieu);
        // The bubbles are laid out before the ankh is updated, as BubbleRingState reports their
        // number.
        LayoutBubbles();
        ankh.UpdateAnkh();
        ShowGauge();
        RunView();
    }

private:
    struct Position {
        // The loops test it even below nBullesAnneau, because a counted position may hold no
        // bubble.
        Handle<Bulle> bulle;
        int frame = 0;
        Lightning lightning;
        SpritePtr arc;
    };

    // Bubbles beyond the twelfth are not shown.
    void LayoutBubbles() {
        nBullesAnneau = 0;
        // All twelve are emptied first. After a merge there are fewer bubbles, and the places
        // beyond the new count would otherwise keep old handles.
        for (Position& position : ring) position.bulle = nullptr;
        for (Bulle& bulle : PartieEnCours.pLBulles) {
            if (bulle.iIdDieu == iSelDieu && !bulle.bDetruite && nBullesAnneau < RingPositions)
                ring[nBullesAnneau++].bulle = &bulle;
        }
        ComputeLightning();
    }

    void ComputeLightning() {
        for (int i = 0; i < nBullesAnneau; ++i) {
            Position& position = ring[i];
            if (!position.bulle) continue;
            // The measure comes before the sprite, because it settles the `set` that the file name
            // needs.
            position.lightning.Measure(*position.bulle, FluxDivisor());
            position.lightning.lastStep = platform::Ticks();
            // The set gives a letter and the position a number from 1: set 2 at index 0 loads
            // STRMC1.SPR.
            position.arc =
                LoadSprite(Format("ECLB\\STRM%s%d.SPR", std::string(1, 'A' + position.lightning.set), i + 1));
        }
        Repaint();
    }

    // Null when nothing is selected and also when the handle is empty, so callers test the result
    // rather than `selected`.
    Bulle* Selected() const { return selected == None ? nullptr : ring[selected].bulle.get(); }

    BubbleRing BubbleRingState() const override {
        const Bulle* bulle = Selected();
        return {
            .bubbles = nBullesAnneau,
            .selected = bulle != nullptr,
            .editing = editing,
            .selectionProtected = bulle && (Carries(*bulle, PouvBouclier) || Carries(*bulle, PouvBarriere))};
    }

    void OnAnkhItem(AnkhItem item) override {
        // These two work without a selected bubble, so they go to the base class before the test
        // below.
        if (item == AnkhBack || item == AnkhUsePower) return CosmosView::OnAnkhItem(item);
        if (!Selected()) return;
        if (item == AnkhLink) {
            // Nothing is merged yet: the next left press on another bubble does that in
            // OnSceneEvent.
            linking = true;
            powerList.Clear();  // it hides two positions
        }
        if (item == AnkhEditShare) {
            editing = true;
            // The ankh is refreshed after `editing` is set, since BubbleRingState passes that flag
            // on.
            ankh.UpdateAnkh();
            ShowInfo(selected);
        }
        // The share has changed as it was edited, and cancelling does not take that back.
        if (item == AnkhOk) ComputeLightning();
        if (item == AnkhOk || item == AnkhCancel) Select(None);
    }

    void OnSceneEvent() override {
        const int pressed = PositionUnderMouse();
        // Tested before the plain left press, so that a double click enters the bubble instead of
        // selecting it.
        if (pressed != None && (RightDown() || DoubleClick())) {
            pMemBulle = ring[pressed].bulle;
            // The sphere screen finds its bubble by iSelBulle, so this must be set before leaving.
            iSelBulle = pMemBulle->iIdent;
            Leave(InterBulleSphere);
        } else if (pressed != None && pressed != selected && LeftDown()) {
            // The bubble selected first absorbs the one pressed now.
            if (Selected() && linking) return Merge(*Selected(), *ring[pressed].bulle);
            // While a share is edited the selection is fixed, and presses on other bubbles do
            // nothing.
            if (!editing) Select(pressed);
        } else if (LeftDown() && IsInside(Mouse(), SpriteFrameRect(portrait, PortraitPlace.x, PortraitPlace.y,
                                                                   PortraitFrame))) {
            Leave(InterHautLieu);
        } else if ((LeftDown() || RightDown()) && !editing && !linking && powerList.Shown()) {
            // A press on empty space drops the selection, but not in the middle of an edit or a
            // link.
            Select(None);
        }
    }

    int PositionUnderMouse() const {
        // The list of powers lies over part of the ring, and a press on it must not reach the
        // bubble behind.
        if (MouseOnList()) return None;
        for (int i = 0; i < nBullesAnneau; ++i) {
            if (ring[i].bulle && IsInside(Mouse(), SquareAround(aPosAnneauBulles[i], BubbleRadius))) return i;
        }
        return None;
    }

    void Select(int position) {
        // Set before the ankh is refreshed and the powers are shown, as both depend on the new
        // selection.
        selected = position;
        editing = false;
        powerList.Clear();
        if (Bulle* bulle = Selected()) {
            pLieuBulle = bulle;
            if (!PowerInUse()) ShowPowersOf(*bulle);
        }
        ankh.UpdateAnkh();
        Repaint();
    }

    // It costs nothing here.
    void Merge(const Bulle& absorbing, const Bulle& absorbed) {
        // The target is the bubble that absorbs, and iParam1 names the one absorbed.
        ActionCourante = {.cClasse = ActionPouvoir,
                          .iIdPouvoir = PouvFusionBulles,
                          .iIdDieu = iSelDieu,
                          .iIdBulleCible = absorbing.iIdent,
                          .iParam1 = absorbed.iIdent};
        fnPouvUtilise(PouvFusionBulles, pMemDieu, PartieEnCours, ActionCourante);
        // Leaves for this same screen, so that the ring is built again from the changed list of
        // bubbles.
        Leave(InterAnneauBulles);
    }

    bool ResumeAfterPowerUse() override {
        // Positions follow the order of the bubble list: if the second of three is gone, the third
        // takes its place. The old index could then mean another bubble, so the selection is
        // dropped afterwards.
        LayoutBubbles();
        Select(None);
        return true;
    }

    void StepScene() override {
        // A held button changes the share by one point per step, so ten steps take 40 to 50.
        if (ViewStepDue(*this, shareStep) && leftHeld) EditShare();
        // While a share is edited its bubble's figures stay, wherever the mouse goes.
        const int shown = editing ? selected : PositionUnderMouse();
        if (shown != described) ShowInfo(shown);

        // Asked once, before the loop, so that all the bubbles turn together. Asked inside it, the
        // first position could use up the beat.
        const bool turn = bubbleStep.Due();
        const std::uint32_t now = platform::Ticks();
        for (Position& position : std::span(ring).first(nBullesAnneau)) {
            if (turn) position.frame = (position.frame + 1) % BubbleFrames;
            // Advance stands first because `||` would skip it whenever `turn` is true, and the
            // lightning would miss that step.
            if (position.lightning.Advance(now) || turn) Repaint();
        }
        if (selected != None && corners.Beat()) Repaint();
    }

    void EditShare() {
        Bulle* bulle = Selected();
        if (!bulle || !pMemDieu) return;
        // The tests on both ends keep the share asked for within 0 to 100.
        if (ankh.IsUnderCursor(AnkhRaiseShare) && bulle->iNrjImpos < FullShare) {
            ImposeEnergy(*pMemDieu, *bulle, bulle->iNrjImpos + 1);
        } else if (ankh.IsUnderCursor(AnkhLowerShare) && bulle->iNrjImpos > 0) {
            ImposeEnergy(*pMemDieu, *bulle, bulle->iNrjImpos - 1);
        } else {
            return;
        }
        // StepScene refreshes the figures only when the position changes, which it does not do
        // here.
        ShowInfo(selected);
    }

    void ShowInfo(int position) {
        // Recorded even when nothing can be shown, or StepScene would call this again at every
        // step.
        described = position;
        panel.Clear();
        Bulle* bulle = position == None ? nullptr : ring[position].bulle.get();
        // A bubble that no longer belongs to this god shows no figures.
        if (!bulle || bulle->iIdDieu != iSelDieu) return;
        panel.AddCaption(bulle->szNom, aPosAnneauBulles[position] + AboveBubble);
        Describe(*bulle, panel);
    }

    void PaintScene() override {
        for (int i = 0; i < nBullesAnneau; ++i) {
            const Position& position = ring[i];
            if (!position.bulle) continue;
            const Point at = aPosAnneauBulles[i];
            // Within a position the protections come first, then the arc, then the sphere over
            // both. The halo and the portrait follow the loop, so they cover whatever the arcs
            // paint at the centre.
            PaintProtections(protections, at, Carries(*position.bulle, PouvBouclier),
                             Carries(*position.bulle, PouvBarriere));
            DrawSpriteFrame(position.arc, BackgroundBuffer, aPosAnneauEclairs[i].x, aPosAnneauEclairs[i].y,
                            position.lightning.frame);
            DrawSpriteFrame(sphere, BackgroundBuffer, at.x, at.y, position.frame);
        }
        DrawSpriteFrame(halo, BackgroundBuffer, HaloPlace.x, HaloPlace.y, 0);
        DrawSpriteFrame(portrait, BackgroundBuffer, PortraitPlace.x, PortraitPlace.y, PortraitFrame);
        if (selected != None) corners.Paint(SquareAround(aPosAnneauBulles[selected], BubbleRadius));
    }

    const SpritePtr sphere = LoadBubbleSprite("yel");
    const SpritePtr protections = LoadProtectionSprite();
    const SpritePtr halo = LoadSprite("INTER\\halob.spr");
    SpritePtr portrait;
    // Only the first nBullesAnneau entries are in use. `selected` and `described` are indexes into
    // it, or None.
    std::array<Position, RingPositions> ring;
    int nBullesAnneau = 0;
    int selected = None;
    int described = None;  // the position whose figures are shown
    bool editing = false;
    bool linking = false;
    InfoPanel panel{*this};
    CornerFrame corners{1};
    Period shareStep{30};
    Period bubbleStep{200};
};

}  // namespace

void ExecuteAnneauBulles() { Execute<EcranAnneauBulles>(); }

}  // namespace vanteris
