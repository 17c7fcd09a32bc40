// The selected node: a planet as a turning globe, a level as a flat map.

#include "base/saturate.h"
#include "base/settings.h"
#include "base/text.h"
#include "engine/sound/sound.h"
#include "screens/common/anchor_placement.h"
#include "screens/common/flat_map.h"
#include "screens/common/globe_view.h"
#include "screens/common/levels.h"
#include "screens/common/orb_control.h"
#include "screens/common/pointed_place.h"
#include "screens/common/world_screen.h"
#include "screens/entries.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/pop_panel.h"

namespace vanteris {
namespace {

// Shows the selected node and lets the player point at its cities, select them and enter them.
// ExecuteNode chooses the sheet by the node's class, and both sheets share NodeSheet. In each
// frame a sheet first updates the list of powers, which may claim the press, and then looks for
// the city under the mouse and passes it to PointAt and PressCity. The city pointed at (iLieuPop,
// iLieuVille) is kept apart from the one selected (iSelPop, iSelVille). These are globals, so they
// outlive the sheet.
constexpr Point NodeNamePlace = {320, 30};
constexpr Point GlobePopNamePlace = {106, 297};
constexpr Point FlatPopNamePlace = {110, 292};
constexpr Point AboveMarker = {0, -30};
constexpr Point AboveMouse = {0, -20};

constexpr TextLook NodeNameLook = {Font::Medium, Align::Centre, WideHalo | WithShadow};
constexpr TextLook PopNameLook = {Font::Small, Align::Centre, NarrowHalo};
constexpr TextLook GlobeLabelLook = {Font::Small, Align::Centre, WideHalo};
constexpr TextLook FlatLabelLook = {Font::Small, Align::Centre, WideHalo, 25};

// What both kinds of node do with the cities that the player points at and clicks.
class NodeSheet : public WorldScreen {
protected:
    NodeSheet(Point popNamePlace, const TextLook& labelLook)
        : WorldScreen(InterNode),
          popName(AddText({}, popNamePlace, PopNameLook)),
          cityLabel(AddText({}, {}, labelLook)) {
        // Both records are read here without a check, so a sheet may only be built once IsShowable
        // has found them both.
        iSelBulle = pMemBulle->iIdent;
        iSelNode = pMemNode->iIdent;
        iLieuPop = iLieuVille = -1;
        // The label lies close to the mouse, so it must not take the pointing and the presses
        // meant for the city.
        SetInteractive(cityLabel, false);
    }

    // Covers the whole stay on the screen, so a derived Run must add its own background and texts
    // first. When Loop ends, one more picture is painted without widgets or cursor. BeforeUpdate
    // and PaintUnderWidgets are part of that, since the flat map is drawn by the one and the globe
    // by the other.
    void RunSheet(std::initializer_list<int> orbSet) {
        orbs.Show(orbSet);
        ShowGauge();
        ankh.UpdateAnkh();
        ResetInput();
        Loop();

        // The lists that open over a darkened view want the bare picture.
        powerList.Clear();
        RemoveAllWidgets();
        HideMouseCursor();
        BeforeUpdate();
        Update();
        PaintUnderWidgets();
        Draw();
    }

    SpritePtr AnkhPicture() const override { return racePicture; }

    // The people is dropped before the base class acts on the item, so pMemPop no longer points at
    // an existing people when the creation of a race is handled.
    void OnAnkhItem(AnkhItem item) override {
        if (item == AnkhCreateRace) pMemPop = nullptr;
        WorldScreen::OnAnkhItem(item);
    }

    void OpenSelectedPeople() {
        if (FindSelectedPop()) Leave(InterCreationRace);
    }

    // True when it is not the city that was pointed at already.
    bool PointAt(Ville& ville) {
        // Both numbers have to match: city 2 of people 5 and city 2 of people 7 are different
        // places.
        if (ville.iIdPop == iLieuPop && ville.iIdent == iLieuVille) return false;
        pLieuVille = &ville;
        iLieuPop = ville.iIdPop;
        iLieuVille = ville.iIdent;
        // If the people is not found, the former picture and name stay, but the city still counts
        // as new. The picture is loaded before UpdateAnkh, because AnkhPicture hands out
        // racePicture.
        if (const Pop* pop = pMemNode->pLPop.Find(iLieuPop)) {
            racePicture = LoadSprite(Format("RACE\\race%d.spr", pop->iIdRace));
            ankh.UpdateAnkh(ankh.Mode());
            SetText(popName, pop->szNom);
        }
        return true;
    }

    void ShowCityLabel(std::string_view text, Point at) {
        SetText(cityLabel, text);
        MoveWidget(cityLabel, at);
        BringToFront(cityLabel);
    }

    // Only the label goes. The name and picture of the last people stay in view, and the selection
    // is not touched.
    void PointAtNothing() {
        iLieuPop = iLieuVille = -1;
        SetText(cityLabel, {});
    }

    // A press selects the city, and a double click enters it.
    void PressCity(Ville& ville) {
        pMemVille = &ville;
        iSelPop = ville.iIdPop;
        iSelVille = ville.iIdent;
        // The selection is already stored at this point, so the city screen finds it. No panels
        // are built for a sheet that is about to close.
        if (lastMessage == platform::MsgLeftDoubleClick) return Leave(InterVille);
        Pop* pop = FindSelectedPop();
        if (!pop) return;
        ClearPanels();
        popPanel.Build(*pop, ville);
        ankh.UpdateAnkh();
        // A people without permanent powers gives way to its city, whose powers are listed
        // instead. The cast gives both arms of the choice the common type Site.
        ShowPowersOf(pop->pLPouvPerm.empty() ? static_cast<const Site&>(ville) : *pop);
    }

    void ClearPanels() {
        popPanel.Clear();
        powerList.Clear();
    }

    // The list of powers lies over the map, and keeps the presses that are meant for it.
    bool UpdateListAndTakePress() {
        // Update stands first, so the list is served in every call, pressed or not. A press goes
        // on to the map only if the list reports None and the screen is not already closing.
        return powerList.Update() == PowerList::None && LeftPressed() && !Leaving();
    }

    OrbControl orbs{*this};

private:
    // Looks the people up again by number and stores the result in pMemPop, even when it is null.
    // Callers rely on that side effect.
    static Pop* FindSelectedPop() {
        pMemPop = pMemNode ? pMemNode->pLPop.Find(iSelPop) : nullptr;
        return pMemPop;
    }

    PopPanel popPanel{*this};
    SpritePtr racePicture;  // of the people last pointed at
    WidgetId popName;
    WidgetId cityLabel;
};

class GlobeSheet : public NodeSheet {
public:
    GlobeSheet() : NodeSheet(GlobePopNamePlace, GlobeLabelLook) {}

    void Run() override {
        SetBackground(GlobeStill);
        // The widget must exist before RunSheet, which calls BeforeUpdate, where the name may be
        // brought to the front.
        nodeName = AddText(pMemNode->szNom, NodeNamePlace, NodeNameLook);
        RunSheet({OrbRight, OrbLeft, OrbCentre});
    }

private:
    void OnWorldEvent() override {
        // After Deselect iSelPop is -1, so the centre then opens no people.
        if (ankh.CentreClicked() && iSelPop > 0) {
            OpenSelectedPeople();
        } else if (orbs.Clicked(OrbCentre) && ControlsLive()) {
            Leave(InterBulleSphere);
        }
    }

    void OnFrame() override {
        if (!pMemNode) return LeaveBack();
        const bool pressed = UpdateListAndTakePress();
        // The list was updated above this return, so it keeps working while a power is animated
        // and between two steps of the view.
        if (bAnimPouvoir || !ViewStepDue(*this, viewStep)) return;

        const Point mouse = {mouseX, mouseY};
        if (SmallRing()) {
            // A press beside the globe keeps the selection; only ground without a city drops it.
            // This comes before Turn, so that the idle turning can start again in the same step.
            const bool onBareGround = globe.ScreenToLatLong(mouse) && !globe.CityAt(mouse);
            if (pressed && onBareGround) Deselect();
            Turn();
        }
        if (Ville* ville = SmallRing() ? globe.CityAt(mouse) : nullptr) {
            if (PointAt(*ville))
                ShowCityLabel(LabelOf(*ville), Point{ville->iCoordx, ville->iCoordy} + AboveMarker);
            if (pressed) PressCity(*ville);
            // Stays true after the press is over and holds the globe still until Deselect clears
            // it.
            cityClicked |= pressed;
            return;
        }
        PointAtNothing();
        // Must follow PointAtNothing, which would wipe iLieuVille. The anchor belongs to no
        // people, so iLieuPop stays -1 and a press leaves iSelPop as it was.
        if (globe.IsNearAnchor(mouse)) {
            iLieuVille = VilleAncre;
            if (pressed) iSelVille = VilleAncre;
        }
    }

    void Deselect() {
        iSelPop = iSelVille = -1;
        ClearPanels();
        cityClicked = false;
    }

    void Turn() {
        // The angle is stored in the node and not in the sheet, so it is still there when this
        // screen has closed.
        pMemNode->dAzim += orbs.Turn(OrbRight, OrbLeft);
        // The globe turns by itself only while nothing needs it to hold still: no city or anchor
        // pointed at, no city clicked, no anchor selected and no power in use.
        const bool idle = iSelVille != VilleAncre && !cityClicked && iLieuVille == -1 && !PowerInUse();
        if (idle) pMemNode->dAzim += IdleTurn;
    }

    static std::string LabelOf(const Ville& ville) {
        if (cDebug <= 0) return std::string(ville.szNom);
        // The angles are shown in thousandths, so a dAzim of 1.5 reads 1500.
        return Format("%s (%d) Azim:%d, Tang:%d", ville.szNom, ville.iIdent, Saturate(1000 * ville.dAzim),
                      Saturate(1000 * ville.dTang));
    }

    void BeforeUpdate() override {
        // The halo of a power's hint would cut the top off the name.
        if (PowerInUse()) BringToFront(nodeName);
        globe.Invalidate();
    }

    void PaintUnderWidgets() override { globe.Draw(); }

    GlobeView globe{*pMemNode};
    WidgetId nodeName;
    Period viewStep{50};
    bool cityClicked = false;
};

class FlatSheet : public NodeSheet {
public:
    FlatSheet() : NodeSheet(FlatPopNamePlace, FlatLabelLook) {}

    void Run() override {
        iSelRace = -1;
        RunSheet({OrbUp, OrbDown, OrbCentre});
    }

private:
    void OnEscape() override { Leave(InterMenuPrincipal); }

    void OnWorldEvent() override {
        // Pointing alone sets iSelPop on a flat level, so the centre opens the people last pointed
        // at without any press.
        if (ankh.CentreClicked() && cityPointedAt) return OpenSelectedPeople();
        if (orbs.Clicked(OrbCentre)) return Leave(InterBullePlan);
        // While a power is in use the gauge and the change of level are shut off, but the two
        // exits above still work.
        if (PowerInUse()) return;
        if (GaugeClicked()) Leave(InterToursAJouer);
        if (orbs.Clicked(OrbUp)) StepLevel(-1);
        if (orbs.Clicked(OrbDown)) StepLevel(1);
    }

    void StepLevel(int by) {
        if (!pMemBulle) return;
        const std::vector<Node*> levels = LevelsOf(*pMemBulle);
        const auto shown = std::ranges::find(levels, pMemNode.get());
        // With three levels and the second one shown, a step of 1 gives index 2. Another step
        // would give 3, which is out of range, so nothing happens. A node that is not in the list
        // stays put as well.
        const auto next = shown - levels.begin() + by;
        if (shown == levels.end() || next < 0 || next >= std::ssize(levels)) return;
        pMemNode = levels[next];
        iSelNode = pMemNode->iIdent;
        ShowLevel();
        ankh.UpdateAnkh();
    }

    // The map is built for one node, and the label and panels speak of that node's cities. All of
    // them must be renewed whenever pMemNode changes.
    void ShowLevel() {
        map = FlatMap(*pMemNode);
        PointAtNothing();
        ClearPanels();
    }

    void OnFrame() override {
        if (!pMemNode) return LeaveBack();
        const bool pressed = UpdateListAndTakePress();
        const Point mouse = {mouseX, mouseY};
        Ville* ville = map.CityAt(mouse);
        if (!ville) {
            PointAtNothing();
            if (pressed) ClearPanels();
            return;
        }
        cityPointedAt = true;
        // The people is selected by pointing, but iSelVille waits for the press.
        iSelPop = ville->iIdPop;
        // The label is placed only when the city changes, so it stays where the mouse first met
        // the city.
        if (PointAt(*ville))
            ShowCityLabel(Format("%s (%d)", ville->szNom, ville->iIdent), mouse + AboveMouse);
        if (pressed) PressCity(*ville);
    }

    // False means that the node is gone or is no flat level, so this sheet cannot show it.
    // Otherwise the map is built again from the node as the power left it.
    bool ResumeAfterPowerUse() override {
        if (!pMemNode || pMemNode->cClasseNode != NodeSpecial) return false;
        ShowLevel();
        return true;
    }

    void BeforeUpdate() override { map.Draw(); }

    FlatMap map{*pMemNode};
    bool cityPointedAt = false;
};

bool IsShowable(ClasseNode kind) { return pMemBulle && pMemNode && pMemNode->cClasseNode == kind; }

}  // namespace

void ExecuteNode() {
    bSortieEcran = false;
    PlayScreenMusic("MUS\\NODE.WAV");
    if (IsShowable(NodePlanete) && pMemNode->cAncre == 1) {
        PlaceAnchor(*pMemNode);
        if (PowerInUse()) fnGereUtilisationPouvoir();
    }

    // The node is tested again instead of reusing the result from above, so the choice rests on
    // pMemNode as it stands after the power was handled.
    if (IsShowable(NodePlanete)) {
        GlobeSheet().Run();
    } else if (IsShowable(NodeSpecial)) {
        FlatSheet().Run();
    } else if (pMemNode && pMemNode->cClasseNode == NodeCentre) {
        cInterSuivant = InterHautLieu;
    } else {
        fnRetourInter();
    }
}

}  // namespace vanteris
