// The selected city, seen from above its roofs.

#include <algorithm>
#include <optional>

#include "base/settings.h"
#include "base/text.h"
#include "engine/sound/sound.h"
#include "rules/requests.h"
#include "screens/common/orb_control.h"
#include "screens/common/pointed_place.h"
#include "screens/common/world_screen.h"
#include "screens/entries.h"
#include "screens/world/city_picture.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/city_scene.h"

namespace vanteris {
namespace {

using namespace platform;

// Counted from the border of the screen: the pointer scrolls left at columns 0 to 2 and right from
// ScreenWidth - 2 onwards.
constexpr int EdgeWidth = 2;
constexpr int NurseryNode = 1;

class EcranVille : public WorldScreen {
public:
    EcranVille() : WorldScreen(InterVille) {}

    // Select comes before LoadScene, which builds the picture and picks the sounds from the
    // pointers and numbers that Select stores. When the selected city has no people in the node,
    // the screen goes back before anything is loaded, so `city` is still empty then and Loop never
    // runs.
    void Run() override {
        Pop* pop = pMemVille && pMemNode ? pMemNode->pLPop.Find(pMemVille->iIdPop) : nullptr;
        if (!pop) return fnRetourInter();
        Select(*pop);
        LoadScene();
        ankh.UpdateAnkh();
        orbs.Show(
            {OrbCentre, OrbUp, OrbUpRight, OrbRight, OrbDownRight, OrbDown, OrbDownLeft, OrbLeft, OrbUpLeft});
        ShowGauge();
        ResetInput();
        if (!PowerInUse()) city->StepInhabitants();
        Loop();
        HideMouseCursor();
        Ecran::Refresh();  // NOLINT(bugprone-parent-virtual-call): without its cursor, no world frame
        StopEffects();
    }

private:
    // Publishes the city, its people and its race in the shared selection. While a power is in use
    // the chosen inhabitant is kept, because it is what the power is aimed at.
    void Select(Pop& pop) {
        nursery = pMemNode->cClasseNode == NodeNursery;
        iSelVille = pMemVille->iIdent;
        if (pMemDieu) fnSauveSelectionDieu(*pMemDieu);
        if (!PowerInUse()) iSelHabitant = -1;
        pMemPop = &pop;
        pMemRace = &pop.race;
        iSelRace = pop.iIdRace;
        iSelPop = pop.iIdent;
    }

    void LoadScene() {
        // `emplace` destroys a picture it already holds before it builds the new one, which keeps
        // to the rule that only one exists at a time.
        city.emplace(*pMemNode, *pMemPop, *pMemVille);
        racePicture = LoadSprite(Format("RACE\\RACE%d.SPR", iSelRace));
        StopEffects();
        PlayScreenMusic("MUS\\AGGLO.WAV");
        PlayEffect(Format("SON\\T%d\\SOL.WAV", TerrainShown(*pMemNode)), ChannelTerrain, PlayEndlessly);
        PlayEffect(Format("SON\\V%d\\CIV.WAV", CivilisationShown(*pMemPop)), ChannelPeople, PlayEndlessly);
        // Ground and people sound endlessly on a channel each, so both can be heard at once. Their
        // volume follows the player's setting and the size of the city.
        for (int channel : {ChannelTerrain, ChannelPeople}) {
            SetEffectVolume(channel, ScaleByScrollDistance(iVolumeSon, pMemVille->cTaille));
        }
    }

    SpritePtr AnkhPicture() const override { return racePicture; }

    void OnEscape() override {
        if (!PowerInUse()) WorldScreen::OnEscape();
    }

    void OnEvent() override {
        // Cleared before the base class handles the event, so a press that hits no inhabitant
        // leaves none chosen, while a hit in PointAtScene sets the choice anew.
        if (LeftPressed() && !PowerInUse()) iSelHabitant = -1;
        WorldScreen::OnEvent();
    }

    void OnAnkhItem(AnkhItem item) override {
        // A new scene would have other inhabitants than the one that the power is aimed at.
        if (item == AnkhOk && PowerInUse()) return;
        // NurseryIsFull is false outside a nursery, so the people is dropped there too. In a full
        // nursery it stays selected.
        if (item == AnkhCreateRace && !NurseryIsFull()) pMemPop = nullptr;
        WorldScreen::OnAnkhItem(item);
    }

    // The god's rank is the number of living peoples that a nursery may hold: at rank 3, two leave
    // room for another and three make it full.
    bool NurseryIsFull() const {
        return nursery && pMemNode && pMemDieu && ifnComptePopsVivantes(*pMemNode) >= pMemDieu->cRang;
    }

    // The order matters: the centre of the Ankh answers even while a power is being animated, and
    // everything below it waits for the animation to end.
    void OnWorldEvent() override {
        if (ankh.CentreClicked()) return Leave(InterCreationRace);
        if (bAnimPouvoir) return;
        if (typedChar == ' ') return city->Recentre();
        if (orbs.Clicked(OrbCentre) && SmallRing()) return Leave(nursery ? InterNurserie : InterNode);
        // A press that holds an orb is kept from the scene, or it would also pick whatever lies
        // behind the orb.
        if (lastMessage == MsgMouseMove || (LeftPressed() && !orbs.AnyHeld())) PointAtScene();
    }

    // Every hit replaces the last, so the rearmost inhabitant and the rearmost building win.
    void PointAtScene() {
        const bool doubleClick = lastMessage == MsgLeftDoubleClick;
        int building = -1;
        // Hear does not end the loop, so when a double click hits several objects that have
        // something to ask, the last one handled decides `cTypeDemande`.
        for (int index : city->ObjectsAt({mouseX, mouseY})) {
            if (!InhabitantOf(CityObjects[index])) {
                building = index;
                if (doubleClick && IsRequestBuilding(CityObjects[index])) Hear(DemandeVille);
            } else if (lastMessage == MsgLeftDown) {
                iSelHabitant = index;
            } else if (doubleClick && !PowerInUse() && PointAtThisCity()) {
                // A power that answers the request is aimed at whoever asked.
                iSelHabitant = index;
                Hear(DemandeHabitant);
            }
        }
        // Runs on mouse moves too, so the highlight follows the pointer; -1 clears it when no
        // building is hit.
        city->Highlight(building);
    }

    // Copies the address of this city into the `iLieu` and `pLieu` globals. Without a selected
    // bubble only a nursery has an address, made of BulleNursery and NurseryNode. Those two must
    // be stored before AdresseSelection reads the selection. The method is const, yet it changes
    // these globals.
    bool PointAtThisCity() const {
        if (iSelBulle <= 0) {
            if (!nursery) return false;
            iSelBulle = BulleNursery;
            iSelNode = NurseryNode;
        }
        const Lieu lieu = TrouveLieu(PartieEnCours, AdresseSelection(), pMemDieu);
        iLieuBulle = iSelBulle;
        iLieuNode = iSelNode;
        iLieuPop = iSelPop;
        iLieuVille = iSelVille;
        pLieuBulle = lieu.bulle;
        pLieuNode = lieu.node;
        pLieuPop = lieu.pop;
        pLieuVille = lieu.ville;
        return true;
    }

    void Hear(TypeDemande requester) {
        cTypeDemande = requester;
        Leave(InterDemandes);
    }

    void OnFrame() override {
        if (!bAnimPouvoir) Scroll();
        // The inhabitants stand still as long as a power is in use, whereas scrolling stops just
        // for its animation.
        if (!PowerInUse() && walkStep.Due()) city->StepInhabitants();
    }

    // A key scrolls when pressed; an orb and an edge of the screen keep scrolling, each at its own pace.
    void Scroll() {
        // Both timers are read once per frame and shared by the four directions. Holding OrbUpLeft
        // therefore scrolls left and up in the same step, since that orb is in both lists.
        const bool orbDue = SmallRing() && ViewStepDue(*this, orbStep);
        const bool edgeDue = edgeStep.Due();
        const auto asked = [&](Key key, bool atEdge, std::initializer_list<Orb> toward) {
            const auto held = [&](Orb orb) { return orbs.Held(orb); };
            return KeyPressed(key) || (edgeDue && atEdge) || (orbDue && std::ranges::any_of(toward, held));
        };
        // Unlike the other three, this direction needs the small ring for the key and the edge as
        // well as for the orbs.
        if (asked(KeyLeft, mouseX <= EdgeWidth, {OrbUpLeft, OrbLeft, OrbDownLeft}) && SmallRing())
            city->ScrollLeft();
        if (asked(KeyRight, mouseX >= ScreenWidth - EdgeWidth, {OrbUpRight, OrbRight, OrbDownRight}))
            city->ScrollRight();
        if (asked(KeyUp, mouseY <= EdgeWidth, {OrbUpLeft, OrbUp, OrbUpRight})) city->ScrollUp();
        if (asked(KeyDown, mouseY >= ScreenHeight - EdgeWidth, {OrbDownLeft, OrbDown, OrbDownRight}))
            city->ScrollDown();
    }

    void BeforeUpdate() override { city->DrawScene(); }

    bool nursery = false;
    // Empty until LoadScene, as the picture can be built only once Select has stored what it
    // shows.
    std::optional<CityPicture> city;
    SpritePtr racePicture;
    OrbControl orbs{*this};
    Period edgeStep{100};
    Period orbStep{45};
    Period walkStep{300};
};

}  // namespace

void ExecuteVille() { Execute<EcranVille>(); }

}  // namespace vanteris
