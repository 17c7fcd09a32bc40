// The levels of the selected bubble, as a stack of plates. One is raised; holding the button on it chooses
// it.

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/blitters.h"
#include "engine/sound/sound.h"
#include "screens/common/info_panel.h"
#include "screens/common/levels.h"
#include "screens/common/orb_control.h"
#include "screens/entries.h"
#include "screens/world/bubbles.h"
#include "screens/world/cosmos_view.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// Shows the levels of pMemBulle as stacked plates and lets the player raise one, choose it and
// enter it. Run fills `levels`, which maps each level's code to its node number, and then RunView
// drives the controls, the mouse steps and the painting. Three things are kept apart: `step` is
// where the orbs move from, `raised` is the plate drawn out of the stack, and iCodeNiveauChoisi is
// the level chosen. Choosing also sets iSelNode and pMemNode for the screens that follow.
constexpr int NoLevel = -1;
constexpr int FirstRaisedFrame = 2;

// Both are measured from the top of a plate.
constexpr Rect RaisedPlate = {0, 15, 639, 159};
// Added to PlateY before the zones apply, so a zone with y 80 begins 135 below the top of its
// plate.
constexpr int ZonesDrop = 55;
// The front edge of a plate.
constexpr std::array<Rect, 9> aZonesNiveau = {{{0, 80, 340, 44},
                                               {339, 68, 75, 37},
                                               {413, 60, 46, 30},
                                               {458, 51, 45, 30},
                                               {502, 41, 21, 31},
                                               {522, 32, 26, 33},
                                               {547, 21, 34, 39},
                                               {580, 11, 30, 37},
                                               {609, 0, 31, 44}}};
// The figures of the top level stay while the mouse is below this.
constexpr int TopOfStack = 184;

// It outlasts the screen: the next visit raises that level.
int iCodeNiveauChoisi = NoLevel;

Rect RaisedPlateOf(int code) {
    return {RaisedPlate.x, PlateY(code) + RaisedPlate.y, RaisedPlate.w, RaisedPlate.h};
}

class EcranBullePlan : public CosmosView {
public:
    EcranBullePlan() : CosmosView(InterBullePlan) {}

    void Run() override {
        // Read and cleared in one go: the old level may be raised again, but it is not chosen
        // until the player holds the button on it.
        const int remembered = std::exchange(iCodeNiveauChoisi, NoLevel);
        iSelNode = -1;
        if (!pMemBulle) return LeaveBack();
        iSelBulle = pMemBulle->iIdent;
        if (!bInterDirect) PlayScreenMusic("MUS\\BCPLAN.WAV");
        if (!ShowInsideOf(*pMemBulle)) return LeaveBack();

        // `step` and `described` keep iterators into this map, so it must not be filled again
        // while they are in use.
        levels = VisibleLevels(*pMemBulle);
        step = levels.begin();
        // A remembered level may be absent from this bubble; then the lowest code is raised. With
        // no levels at all, `raised` stays NoLevel.
        if (!levels.empty()) raised = levels.contains(remembered) ? remembered : step->first;

        ankh.UpdateAnkh();
        if (Ankh::CanActOnSelection() && SeesUniverse()) {
            orbs.Show({OrbUp, OrbDown, OrbCentre});
        } else {
            orbs.Show({OrbUp, OrbDown});
        }
        ShowGauge();
        RunView();
    }

private:
    using Level = std::map<int, int>::const_iterator;

    int PlanLevelCount() const override { return static_cast<int>(levels.size()); }

    bool OnControls() override {
        if (!ControlsLive()) return false;
        if (orbs.Clicked(OrbCentre)) {
            // With a level chosen the centre orb goes into its node, otherwise out to the
            // multiverse.
            Leave(iCodeNiveauChoisi != NoLevel ? InterNode : InterMultivers);
            return true;
        }
        if (orbs.Clicked(OrbUp) && step != levels.begin()) Raise(std::prev(step));
        // Up needs no test for an empty map, as begin() is then where `step` stands. Down does,
        // because std::next must not be applied to end().
        if (orbs.Clicked(OrbDown) && !levels.empty() && std::next(step) != levels.end())
            Raise(std::next(step));
        return false;
    }

    void OnSceneEvent() override {
        // A press of either button drops the choice. If the left one stays down on a plate,
        // StepScene chooses again.
        if (bAnimPouvoir || !(LeftDown() || RightDown())) return;
        iCodeNiveauChoisi = NoLevel;
        powerList.Clear();
        Repaint();
    }

    void StepScene() override {
        if (!pMemBulle) return LeaveBack();
        if (!ControlsLive()) return;
        if (iCodeNiveauChoisi != NoLevel && corners.Beat()) Repaint();

        const auto level = LevelUnderMouse();
        Node* node = level == levels.end() ? nullptr : pMemBulle->pLNodes.Find(level->second);
        if (!node) {
            // The figures of the first level stay while the mouse is at 184 or below on the
            // screen: at 300 they remain, at 100 they go. An empty `described` never equals
            // begin(), so in that case the panel is cleared too.
            if (described != levels.begin() || mouseY < TopOfStack) ClearInfo();
            return;
        }
        // The panel is filled only when the mouse reaches another level, not at each step.
        if (std::exchange(described, level) != level) panel.ShowNode(*pMemBulle, *node, TxtInhabitants);
        if (!leftHeld) return;
        // Holding takes two passes: with level 1 raised, the first pass over level 3 raises it and
        // the next chooses it. After that neither branch applies, so a long hold does not repeat
        // the choice.
        if (level->first != raised) {
            Raise(level);
        } else if (iCodeNiveauChoisi != raised) {
            Choose(*node);
        }
        // Tested after the choice above, so that a level chosen in this very pass can be entered.
        if (DoubleClick() && iCodeNiveauChoisi != NoLevel) Leave(InterNode);
    }

    // The zones of neighbours overlap, and the lower plate is the one that shows there.
    Level LevelUnderMouse() const {
        auto found = levels.end();
        for (auto level = levels.begin(); level != levels.end(); ++level) {
            // The mouse is moved into the plate's coordinates instead of moving nine zones: with
            // PlateY at 100, a mouse at 200 becomes 200 - 155 = 45.
            const Point onPlate = Mouse() - Point{0, PlateY(level->first) + ZonesDrop};
            if (std::ranges::any_of(aZonesNiveau, [&](const Rect& zone) { return IsInside(onPlate, zone); }))
                found = level;
        }
        return found;
    }

    void ClearInfo() {
        panel.Clear();
        // Forgetting the level lets its figures appear again when the mouse returns to it.
        described.reset();
    }

    void Raise(Level level) {
        // `step` follows every raise, so after a click on a plate the orbs go on from there.
        step = level;
        raised = level->first;
        Repaint();
    }

    void Choose(Node& node) {
        iCodeNiveauChoisi = raised;
        iSelNode = node.iIdent;
        pMemNode = &node;
        // Where a power's animation strikes.
        node.iAff_x = ScreenWidth / 2;
        // Half of 159 is 79, so the point lies 15 + 79 = 94 below PlateY.
        node.iAff_y = RaisedPlateOf(raised).y + RaisedPlate.h / 2;
        powerList.Clear();
        ShowPowersOf(node);
        Repaint();
    }

    void PaintScene() override {
        // All the backs are painted before any front, so that no back covers a front. The raised
        // plate is skipped here because a single picture of its own shows it.
        for (const auto& [code, number] : levels) {
            if (code != raised) DrawSpriteFrame(plates, BackgroundBuffer, 0, PlateY(code), PlateBack);
        }
        // Fronts go from the highest code to the lowest, so each is painted over those with higher
        // codes.
        for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
            const int code = level->first;
            if (code == raised) {
                // Raised pictures follow the order of the codes: the first level uses frame 2, the
                // third frame 4.
                DrawSpriteFrame(plates, BackgroundBuffer, 0, RaisedPlateOf(code).y,
                                FirstRaisedFrame + code - FirstLevelCode);
            } else {
                DrawSpriteFrame(plates, BackgroundBuffer, 0, PlateY(code) + PlateFrontDrop, PlateFront);
            }
        }
        if (iCodeNiveauChoisi != NoLevel) corners.Paint(RaisedPlateOf(raised));
    }

    const SpritePtr plates = LoadSprite("INTER\\plan.spr");
    std::map<int, int> levels;
    Level step;  // from which the orbs go up or down
    std::optional<Level> described;
    int raised = NoLevel;
    CornerFrame corners{3};
    OrbControl orbs{*this};
    InfoPanel panel{*this};
};

}  // namespace

void ExecuteBullePlan() { Execute<EcranBullePlan>(); }

}  // namespace vanteris
