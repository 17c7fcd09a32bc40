// Makes a planet in the selected bubble: the god's first one in the wizard, any other in play.

#include "base/random.h"
#include "base/sphere_geometry.h"
#include "engine/dirty_rects.h"
#include "engine/sound/sound.h"
#include "rules/creation.h"
#include "rules/observation.h"
#include "rules/powers/costs.h"
#include "screens/common/anchor_placement.h"
#include "screens/common/carousel.h"
#include "screens/common/look.h"
#include "screens/entries.h"
#include "screens/flow/terrains.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point ChosenTerrainAt = {320, 200};
constexpr Point RandomTerrainAt = {320, 240};
constexpr Point CancelAt = {320, 320};
constexpr Point PlanetAt = {320, 240};
constexpr Point TerrainNameAt = {320, 50};

constexpr std::uint32_t RepeatPeriod = 500;

// Asks, over the view that the player comes from, whether the terrain will be chosen.
class KindMenu : public Ecran {
public:
    // The view still on the screen is refreshed whole before it is dimmed, and serves as the
    // background of the menu. The result is empty after cancel or escape, since `level` is then
    // still unset.
    std::optional<int> Ask() {
        AddFullScreenDirty();
        Update();
        DimBackground();
        Loop();
        return level;
    }

private:
    void OnEscape() override { Leave(InterMenuPrincipal); }

    void OnEvent() override {
        if (Clicked(chosen)) level = LevelChosenTerrain;
        if (Clicked(random)) level = LevelRandomTerrain;
        // A choice and a cancel both end the loop; what Ask returns tells them apart.
        if (level || Clicked(cancel)) Leave();
    }

    std::optional<int> level;
    WidgetId chosen = AddTextButton(UiText(TxtNodeChosenTerrain), ChosenTerrainAt, LargeButton);
    WidgetId random = AddTextButton(UiText(TxtNodeRandomTerrain), RandomTerrainAt, LargeButton);
    WidgetId cancel = AddTextButton(UiText(TxtCancel), CancelAt, LargeButton);
};

// A chain of steps, in which a false result ends the creation. `level`, `size` and `terrainIndex`
// carry the answers forward and `node` the planet made from them. `inWizard` decides whether the
// kind is asked, what budget applies and which screen follows.
class EcranCreationNode : public Carousel {
public:
    void Run() override {
        fnRetourInter();
        if (inWizard) PlayScreenMusic("MUS\\NODE.WAV");
        // The order is needed: the kind enters into the price of the sizes, all three answers go
        // into the node, and the map and the name need a node that exists.
        const bool made = CanGoOn() && ChooseKind() && ChooseShape() && ChooseTerrain() && CreateNode() &&
                          ShowNodeMap() && EnterName();
        if (!made) return;
        // RecordCreation copies cInterSuivant into the action, so it must run before
        // RequestNextScreen replaces it. The charge also comes before the sleep test made there.
        RecordCreation();
        RequestNextScreen();
    }

private:
    // Tested at the start and again after the steps that wait for the player, because the god, the
    // bubble or the screen itself may be gone when their loops return.
    static bool CanGoOn() { return pMemDieu && pMemBulle && !bSortieEcran; }

    void OnEscape() override { Leave(InterMenuPrincipal); }

    std::string_view Narration(std::string_view id) const { return inWizard ? id : ""; }

    // Keeps a step's answer, if it has one.
    static bool Take(std::optional<int> answer, int& into) {
        // An empty answer writes back the old value, so the defaults below survive a cancelled
        // step.
        into = answer.value_or(into);
        // This tests that there is an answer, not what it is: entry 0 is a valid choice and lets
        // the chain go on.
        return answer && CanGoOn();
    }

    // The fields are given by position, so they must follow the order of Offer. The wizard adds a
    // title and a narration; in play the title is absent and the narration empty.
    Offer OfferOf(int count, bool wraps, std::string_view narration) const {
        return {count,
                wraps,
                !inWizard,
                RepeatPeriod,
                inWizard ? std::optional(TxtCreateNode) : std::nullopt,
                Narration(narration)};
    }

    // The wizard asks nothing and keeps the default LevelChosenTerrain, so ChooseTerrain will let
    // the player browse.
    bool ChooseKind() { return inWizard || Take(KindMenu().Ask(), level); }

    bool ChooseShape() {
        Mount();
        const SpritePtr sizes = LoadSprite("INTER\\formes.spr");
        const WidgetId planet = AddImage(sizes, 0, PlanetAt);
        const auto show = [&](int entry) {
            SetImage(planet, sizes, entry);
            ShowCost(CostOf(entry));
        };
        // In the wizard a part of the flux is held back, so that the planet cannot use up what the
        // first people will need.
        const int budget = pMemDieu->iFluxDivin - (inWizard ? FluxKeptForPeople : 0);
        // The largest size becomes a count: if it is 3, four entries, 0 to 3, are offered. The
        // entry is itself the size, so it needs no conversion.
        return Take(Browse(OfferOf(LargestPlanetSize(budget, level) + 1, false, "VOA00801"), show), size);
    }

    // What the creation will take: the power's own cost as well as the size's price.
    int CostOf(int planetSize) const {
        // A trial action, priced but not journaled. Its size and level must sit in the same
        // parameters as in RecordCreation, or the price shown would differ from the one charged.
        const Action creation = {.cClasse = ActionPouvoir,
                                 .iIdPouvoir = PouvCreationNode,
                                 .iIdDieu = pMemDieu->iIdent,
                                 .iIdBulleCible = iSelBulle,
                                 .iParam2 = planetSize,
                                 .iParam3 = level};
        return ifnCoutAction(creation, PartieEnCours);
    }

    bool ChooseTerrain() {
        // The remainder gives an index from 0, like a browsed entry, so both ways feed CreateNode
        // alike. Nothing is mounted or shown here.
        if (level == LevelRandomTerrain) return Take(Rand() % NbTerrainsPlanete, terrainIndex);
        Mount();
        const WidgetId name = AddText("", TerrainNameAt, CentredText(Font::Medium));
        const auto show = [&](int entry) {
            // Terrain numbers start at 1 and entries at 0: entry 0 shows terrain 1. CreateNode and
            // RecordCreation add the same 1.
            ShowPicture(TerrainPicture(entry + 1));
            SetText(name, TerrainName(entry + 1));
        };
        return Take(Browse(OfferOf(NbTerrainsPlanete, true, "VOA00901"), show), terrainIndex);
    }

    // From here on, leaving keeps the planet, unpaid for.
    bool CreateNode() {
        iSelDieu = pMemDieu->iIdent;
        node = ifnCreeNode(PartieEnCours, iSelDieu, *pMemBulle, NodePlanete, terrainIndex + 1, size, level);
        // When no node is made, the former selection stays and the chain ends.
        if (node) iSelNode = node->iIdent;
        return node != nullptr;
    }

    // The handle is tested again after the placement, as the planet may have gone while the map
    // was waiting. This step comes before RecordCreation, which reads the anchor's angles from the
    // node.
    bool ShowNodeMap() {
        return PlaceAnchor(*node, {.dimmed = true, .narration = Narration("VOA01001")}) && node && CanGoOn();
    }

    bool EnterName() {
        EnterNodeName(*this, *node, Narration("VOA01101"));
        // Set before the test, so the planet is the current node even if the chain stops here.
        pMemNode = node;
        return node && CanGoOn();
    }

    // Reached only when every step has succeeded, so `node` and pMemDieu are set. The angles are
    // stored in half degrees: a quarter turn, pi/2 radians, is 180. Fields that are not named here
    // return to their defaults, so nothing is left from the previous action.
    void RecordCreation() const {
        ActionCourante = {.cClasse = ActionPouvoir,
                          .cInter = cInterSuivant,
                          .iIdPouvoir = PouvCreationNode,
                          .iTypeCible = CibleBulle,
                          .iIdDieu = pMemDieu->iIdent,
                          .iIdBulleCible = iSelBulle,
                          .cInterCible = cInterSuivant,
                          .iParam1 = terrainIndex + 1,
                          .iParam2 = size,
                          .iParam3 = level,
                          .iParam4 = RadiansToHalfDegrees(node->dAncreAzim),
                          .iParam5 = RadiansToHalfDegrees(node->dAncreTang),
                          .szNomNode = node->szNom};
        JournalAndCharge(*pMemDieu, ActionCourante);
    }

    void RequestNextScreen() const {
        // The test comes first because the next line reads bEndormi, which it may have changed.
        if (!inWizard) fnTestSommeilDieu(*pMemDieu);
        if (pMemDieu->bEndormi && !inWizard) {
            iToursRestants = pMemDieu->iToursSommeil;
            fnRetourInter();
            cInterSuivant = InterSommeil;
            cInter = static_cast<std::int8_t>(ifnChangeInter(cInter, InterSommeil, iSelBulle, iSelNode,
                                                             iSelPop, iSelVille, pMemDieu, true));
            // A sleeping god goes to the sleep screen with the current selection, which was passed
            // to ifnChangeInter, so the clearing below is skipped.
            return;
        }
        // A new planet has no people or town to select. In the wizard this is essential: the race
        // screen takes a set pMemPop as a request to view that people instead of creating one.
        iSelPop = iSelVille = -1;
        pMemPop = nullptr;
        pMemVille = nullptr;
        cInterSuivant = inWizard ? InterCreationRace : InterNode;
    }

    // Copied once, so that all the steps agree even if bInterDirect changes while the screen is
    // running.
    const bool inWizard = bInterDirect;
    int level = LevelChosenTerrain;
    int size = 0;
    int terrainIndex = 0;
    Handle<Node> node;
};

}  // namespace

void ExecuteCreationNode() { Execute<EcranCreationNode>(); }

}  // namespace vanteris
