// The selected bubble from outside: its planets circle its centre. It also picks the node of a pending order.

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/saturate.h"
#include "base/settings.h"
#include "engine/blitters.h"
#include "engine/sound/sound.h"
#include "screens/common/info_panel.h"
#include "screens/common/orb_control.h"
#include "screens/common/pointed_place.h"
#include "screens/entries.h"
#include "screens/world/bubbles.h"
#include "screens/world/cosmos_view.h"
#include "state/partie.h"
#include "state/selection.h"
#include "ui/orders.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// Draws the planets of one bubble round its centre and lets the player point at a node, pick it,
// open it or give it to a pending order. At each step the orbs change the bubble's two angles,
// MoveNodes projects the nodes with them, and the mouse tests, the name and the painting all use
// the resulting places. iLieuNode is the node pointed at and iSelNode the one picked, with -1 for
// none. When the view has ended, Run hands the picked node to the order, if there is one.
constexpr Point BubbleNamePlace = {630, 10};
constexpr int NodeNameRise = 60;

// By size. The first node of a bubble is its centre.
using Radii = std::array<int, NbTaillesNode>;
constexpr Radii aiRayonSurvolPremierNode = {22, 30, 50, 80};
constexpr Radii aiRayonSurvolNode = {17, 24, 32, 45};
// A number above this means a planet: the one test `> CentreNumber` rules out both the centre and
// -1, which stands for no node.
constexpr int CentreNumber = 1;

int RadiusOf(const Node& node, const Radii& radii) {
    // A size outside the table takes the nearest end: 7 gives the last radius, -1 the first.
    return radii[std::clamp<int>(node.iTaille, 0, NbTaillesNode - 1)];
}

// Nodes of other classes are neither placed nor drawn as planets here, and the mouse does not find
// them.
bool IsInOrbit(const Node& node) {
    return !node.bDetruit && (node.cClasseNode == NodePlanete || node.cClasseNode == NodeCentre);
}

Point PlaceOf(const Node& node) { return {node.iAff_x, node.iAff_y}; }

Node* FindNode(int number) { return pMemBulle ? pMemBulle->pLNodes.Find(number) : nullptr; }

class EcranBulleSphere : public CosmosView {
public:
    EcranBulleSphere() : CosmosView(InterBulleSphere) {}

    void Run() override {
        pMemBulle = PartieEnCours.pLBulles.Find(iSelBulle);
        if (!pMemBulle || !pMemDieu) return LeaveBack();
        iSelDieu = pMemDieu->iIdent;
        // Cleared on entry, so that after the view -1 tells GiveNodeToOrder that nothing was
        // picked.
        iSelNode = iLieuNode = iSelRace = iRaceAffichee = -1;
        PlayScreenMusic("MUS\\BCMAT.WAV");
        ShowInsideOf(*pMemBulle);
        levels = VisibleLevels(*pMemBulle);
        AddWidgets();
        // The nodes need their places on the screen before the first painting and the first mouse
        // test.
        MoveNodes();
        RunView();
        GiveNodeToOrder();
    }

private:
    void AddWidgets() {
        // A pending order replaces the ankh with a hint, as the player is here only to pick its
        // node.
        if (GetPendingOrder()) {
            AddText(UiText(TxtPickNode), HintPlace, HintLook);
        } else {
            ankh.UpdateAnkh();
        }
        if ((PassShields(*pMemBulle) && SeesUniverse()) || cDebug > 1) {
            orbs.Show({OrbUp, OrbRight, OrbDown, OrbLeft, OrbCentre});
        } else {
            orbs.Show({OrbUp, OrbRight, OrbDown, OrbLeft});
        }
        AddText(pMemBulle->szNom, BelowAnyHint(BubbleNamePlace), {Font::Large, Align::Right, WideHalo});
        ShowGauge();
        // Made empty once; PointAt then fills and moves it.
        nodeName = AddText({}, {}, {Font::Small, Align::Centre, NarrowHalo, WhiteGlow});
        // The name floats close to the planets and must not take the mouse from them.
        SetInteractive(nodeName, false);
    }

    void OnAnkhItem(AnkhItem item) override {
        if (item == AnkhWorship && pMemBulle) {
            // Worship needs a node: with none picked, the first in the list that is not the centre
            // is taken.
            const Node* first =
                pMemBulle->pLNodes.FindIf([](const Node& node) { return node.cClasseNode != NodeCentre; });
            if (iSelNode < 0 && first) iSelNode = first->iIdent;
            // The pointer is brought into line with iSelNode before the base class acts on the
            // item.
            pMemNode = FindNode(iSelNode);
        }
        CosmosView::OnAnkhItem(item);
    }

    bool OnControls() override {
        if (typedChar == 'r' && cDebug > 0 && !bAnimPouvoir && pMemBulle) {
            for (Node& node : pMemBulle->pLNodes) {
                if (!node.bDetruit) fnPlaceNode(pMemBulle->pLNodes, node);
            }
        }
        if (orbs.Clicked(OrbCentre) && ControlsLive())
            Leave(iSelNode > CentreNumber ? InterNode : InterMultivers);
        return orbs.AnyHeld();
    }

    void OnSceneEvent() override {
        if (!LeftPressed() || !ControlsLive()) return;
        // Looked up before the list of powers is cleared. While the list is there, a press on it
        // finds no node; afterwards it would reach a planet behind it.
        Node* node = NodeUnderMouse();
        powerList.Clear();
        // A press on empty space drops the selection.
        iSelNode = node ? node->iIdent : -1;
        if (!node) return;
        pMemNode = node;
        // The centre has no powers to show, and a double click on it works only in the player's
        // own bubble.
        if (iSelNode == CentreNumber) {
            if (DoubleClick() && !PowerInUse() && pMemBulle->iIdDieu == iSelDieu) Leave(InterHautLieu);
        } else if (DoubleClick()) {
            Leave(InterNode);
        } else if (!PowerInUse()) {
            ShowPowersOf(*node);
        }
    }

    void StepScene() override {
        if (!pMemBulle) return LeaveBack();
        if (bAnimPouvoir || !ViewStepDue(*this, viewStep)) return;
        pMemBulle->dAzim += orbs.Turn(OrbLeft, OrbRight);
        pMemBulle->dTang += orbs.Turn(OrbUp, OrbDown);
        MoveNodes();
        PointAt(NodeUnderMouse());
        // The bubble turns by itself only while no planet is pointed at or picked, so that none
        // slips away from the mouse. The turn comes after MoveNodes and shows at the next step.
        const bool attended = iLieuNode > CentreNumber || iSelNode > CentreNumber;
        if (!attended && !PowerInUse() && SmallRing()) pMemBulle->dAzim -= IdleTurn;
    }

    void MoveNodes() {
        for (Node& node : pMemBulle->pLNodes) {
            if (!IsInOrbit(node)) continue;
            // Each node lies on a flat circle: with a radius of 100, angle 0 gives (0, 0, 100) and
            // a quarter turn (100, 0, 0). The view's own angles come in only with the projection.
            node.iPos_x = Saturate(std::sin(node.dAzim) * node.iRayon);
            node.iPos_y = 0;
            node.iPos_z = Saturate(std::cos(node.dAzim) * node.iRayon);
            ProjectRecord(node, pMemBulle->dAzim, pMemBulle->dTang);
        }
        Repaint();
    }

    // Of several, the last in the list.
    Node* NodeUnderMouse() const {
        if (!pMemBulle || MouseOnList()) return nullptr;
        Node* found = nullptr;
        // The larger radii serve the first node in orbit only, and nodes skipped below do not use
        // them up.
        const Radii* radii = &aiRayonSurvolPremierNode;
        for (Node& node : pMemBulle->pLNodes) {
            if (!IsInOrbit(node)) continue;
            const int radius = RadiusOf(node, *radii);
            // Squares are compared to save the root: 10 across and 20 down make 500, within 24 *
            // 24 = 576.
            if (SquaredLength(Mouse() - PlaceOf(node)) <= radius * radius) found = &node;
            radii = &aiRayonSurvolNode;
        }
        return found;
    }

    void PointAt(Node* node) {
        const int previous = std::exchange(iLieuNode, node ? node->iIdent : -1);
        // This also catches a null node, which gives -1, so `node` can be used freely below.
        if (iLieuNode <= CentreNumber || !SmallRing()) {
            SetText(nodeName, {});
            return panel.Clear();
        }
        // The list of powers takes the panel's place until it closes.
        if (iLieuNode != previous || (powerList.Shown() != panelUnderList)) {
            // Remembered so that the panel is redone only when the node changes or the list opens
            // or closes.
            panelUnderList = powerList.Shown();
            if (panelUnderList) {
                panel.Clear();
            } else {
                panel.ShowNode(*pMemBulle, *node, TxtPopulations);
            }
        }
        // Half the name and 2 more keep it on the screen: a name 80 wide has a margin of 42, so
        // over a planet at x 10 it is centred at 42.
        const int margin = TextWidth(node->szNom, Font::Small) / 2 + 2;
        SetText(nodeName, powerList.Shown() ? "" : std::string_view(node->szNom));
        MoveWidget(nodeName, {std::clamp(node->iAff_x, margin, ScreenWidth - margin),
                              std::max(node->iAff_y - NodeNameRise, 2)});
    }

    void PaintScene() override {
        if (!pMemBulle) return;
        // Backs, then planets from far to near, then fronts: this order makes the planets appear
        // inside the plates.
        for (const auto& [code, number] : levels)
            DrawSpriteFrame(planets, BackgroundBuffer, 0, PlateY(code), PlateBack);
        for (Node* node : FarthestFirst(pMemBulle->pLNodes, IsInOrbit))
            DrawSpriteFrame(planets, BackgroundBuffer, node->iAff_x, node->iAff_y,
                            ifnImagePlaneteNode(*node));
        for (const auto& [code, number] : levels)
            DrawSpriteFrame(planets, BackgroundBuffer, 0, PlateY(code) + PlateFrontDrop, PlateFront);
        // The picked planet may have left its orbit since, so it is looked up and tested at each
        // painting.
        if (const Node* node = iSelNode > CentreNumber ? FindNode(iSelNode) : nullptr;
            node && IsInOrbit(*node))
            PaintOutline(SquareAround(PlaceOf(*node), RadiusOf(*node, aiRayonSurvolNode)));
    }

    static void GiveNodeToOrder() {
        OrdreBase* order = GetPendingOrder();
        if (!order || iSelNode == -1) return;
        pMemNode = FindNode(iSelNode);
        // The centre cannot be the target of an order; the order then stays as it was.
        if (!pMemNode || pMemNode->cClasseNode == NodeCentre) return;
        order->SetNodeCible(pMemNode);
        // An order that this node does not complete goes on to the choice of a population.
        if (!CompletePendingOrder()) cInterSuivant = InterChoixPop;
    }

    const SpritePtr planets = LoadSprite("INTER\\planete.spr");
    std::map<int, int> levels;
    OrbControl orbs{*this};
    InfoPanel panel{*this};
    // Whether the list was open when the panel was last redone.
    bool panelUnderList = false;
    WidgetId nodeName;
    Period viewStep{40};
};

}  // namespace

void ExecuteBulleSphere() { Execute<EcranBulleSphere>(); }

}  // namespace vanteris
