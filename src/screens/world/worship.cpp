/*
 * Shows one population at worship and lets the player walk through all those of the selected god.
 * The list of places is made once, and `current` is an index into it. Going to a place sets the
 * shared selection, gathers its congregation and paints the scene anew over a stored empty
 * picture. A click finds the element under the mouse, records it as the target for powers and
 * requests, and repaints with that element lit.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "base/settings.h"
#include "base/text.h"
#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "engine/sound/sound.h"
#include "screens/common/look.h"
#include "screens/common/pointed_place.h"
#include "screens/common/world_screen.h"
#include "screens/entries.h"
#include "screens/world/congregation.h"
#include "screens/world/gargoyles.h"
#include "screens/world/petitioner.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/screen_history.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr Point TraceryPlace = {230, 158};
constexpr Point NamePlace = {320, 10};
constexpr Point GaugePlace = {450, 450};
// From a figure's corner to where a power strikes it.
constexpr Point StrikeOffset = {5, 5};

enum FurnitureFrame { TraceryFrame = 0, DarkPositionFrame = 2 };
enum RaceFrame { AltarFrame = 1, PositionFrame = 2, FigureFrame = 3 };

constexpr Levels Highlight = {5, 5, 5};

// The god's peoples, by bubble, node and number.
std::vector<Adresse> ListPlaces() {
    // The sort keys are the three ids themselves, so each address is read back from them.
    ListeTri pLTriLieux;
    ifnTriPopsDieu(iSelDieu, iSelBulle, iSelNode, PartieEnCours.pLBulles, pLTriLieux);
    std::vector<Adresse> places;
    for (const Tri& entry : pLTriLieux.InOrder(OrdreTri::Croissant)) {
        places.push_back(
            {static_cast<int>(entry.dCle1), static_cast<int>(entry.dCle2), static_cast<int>(entry.dCle3)});
    }
    return places;
}

// One key after the other, each search going on from where the last one stopped.
int FindPlace(const std::vector<Adresse>& places, const Adresse& wanted) {
    // A key of zero or less is not searched. Among (1,1,1), (1,2,5) and (2,1,3), the wanted
    // (1,2,0) stays at 0 for the bubble, moves to 1 for the node and ends there. A key that is not
    // found runs on to the last place, so the result is a valid index in any case, provided the
    // list is not empty.
    int index = 0;
    for (const auto key : {&Adresse::iIdBulle, &Adresse::iIdNode, &Adresse::iIdPop}) {
        while (wanted.*key > 0 && places[index].*key != wanted.*key && index + 1 < std::ssize(places))
            ++index;
    }
    return index;
}

class EcranCulte : public WorldScreen {
public:
    EcranCulte() : WorldScreen(InterCulte) {}

    void Run() override {
        // The flag is cleared as it is read, even when there is no place to resume, so the next
        // ordinary entry starts from the selection.
        const bool resumed = std::exchange(bRepriseCulte, false) && pLieuPop;
        if (!bInterDirect) PlayScreenMusic("MUS\\CPCULTE.WAV");
        // FindPlace reads the first entry without a test, so an empty list has to leave here.
        if (!pMemDieu || places.empty() || !SetBackground("INTER\\cp-f.mvq")) return fnRetourInter();
        // Must be taken before ShowPlace paints any figure, since DrawScene starts from it each
        // time.
        emptySanctuary = BackgroundBuffer;

        gargoyles.Show(furniture);
        AddImage(furniture, TraceryFrame, TraceryPlace);
        ShowGauge(GaugePlace);
        // ShowPlace sets this text, so the widget has to exist before the call.
        name = AddText({}, NamePlace, CentredText(Font::Large));
        // A power that comes from a request is already aimed at whoever asked.
        ShowPlace(FindPlace(places, resumed ? AdresseDe(*pLieuPop) : AdresseSelection()),
                  resumed && PowerInUse() ? iSelHabitant : NoElement);
        Loop();

        if (cInterSuivant == InterDemandes) {
            // The requests are shown over this picture, with a gauge of their own.
            HideMouseCursor();
            ankh.Remove();
            HideGauge();
            Ecran::Refresh();  // NOLINT(bugprone-parent-virtual-call): without its cursor, no world frame
        } else if (cInterSuivant == InterVille && pMemPop) {
            // The city screen is entered with the population that was remembered, which need not
            // be the one last shown here.
            iSelPop = pMemPop->iIdent;
            iSelRace = pMemPop->iIdRace;
        }
    }

private:
    // Publishes the place in the shared `pLieu` and `iLieu` variables before anything is drawn.
    // `hovered` is reset unless an element is given, so a highlight does not pass from one
    // population to the next. If the population is no longer found, the screen is left without
    // touching the picture.
    void ShowPlace(int index, int element = NoElement) {
        current = index;
        hovered = element;
        const Lieu lieu = TrouveLieu(PartieEnCours, places[index]);
        pLieuBulle = lieu.bulle;
        pLieuNode = lieu.node;
        pLieuPop = lieu.pop;
        iLieuBulle = places[index].iIdBulle;
        iLieuNode = places[index].iIdNode;
        iSelPop = places[index].iIdPop;
        if (!lieu.pop) return LeaveBack();

        // The scene is computed first, because DrawScene paints from the portrait and the
        // congregation that this sets.
        ComputeScene(*lieu.pop);
        DrawScene();
        SetText(name, lieu.pop->szNom);
        ankh.UpdateAnkh();
    }

    void ComputeScene(Pop& pop) {
        iSelRace = iRaceAffichee = pop.iIdRace;
        portrait = LoadSprite(Format("RACE\\RACE%d.SPR", iSelRace));
        congregation = GatherCongregation(ifnCompteVillesVivantes(pop), ifnRechFoiDieu(pop.pLFoi, iSelDieu));
        // Covers a congregation without figures, which would otherwise leave the faith of an
        // earlier one in the first entry. When there are figures, the loop overwrites it.
        aHabitants[0].cFoi = FoiAucune;
        for (std::size_t i = 0; i < congregation.figures.size(); ++i)
            aHabitants[i].cFoi = congregation.figures[i].cFoi;
    }

    void DrawScene() {
        // Restores the whole picture, which is how old figures and highlights disappear.
        BackgroundBuffer = emptySanctuary;
        AddFullScreenDirty();
        ClipRect = {};
        for (const Congregation::Figure& figure : congregation.figures)
            Paint(portrait, FigureFrame, figure.place);
        // Painted a second time, after all the others, so the chosen figure lies on top where
        // figures overlap.
        if (const Congregation::Figure* figure = congregation.FigureOf(hovered))
            Paint(portrait, FigureFrame, figure->place, HighlightOf(*figure));

        for (int i = 0; i < PositionCount; ++i) {
            if (congregation.abPlaceAllumee[i]) {
                // Elements are numbered across the scene, and position i is element
                // FirstPositionElement + i. A dark position is painted without a highlight.
                Paint(portrait, PositionFrame, PositionPlaces[i], HighlightOf(FirstPositionElement + i));
            } else {
                Paint(furniture, DarkPositionFrame, PositionPlaces[i]);
            }
        }
        Paint(portrait, AltarFrame, AltarPlace, HighlightOf(AltarElement));
    }

    static void Paint(const SpritePtr& sprite, int frame, Point at, std::optional<Levels> light = {}) {
        // The sprite is drawn plainly first, and the light is then added over the same frame.
        DrawSpriteFrame(sprite, BackgroundBuffer, at.x, at.y, frame);
        if (light) DrawSpriteBrightened(sprite, BackgroundBuffer, at.x, at.y, frame, *light);
    }

    std::optional<Levels> HighlightOf(int element) const {
        return element == hovered ? std::optional(Highlight) : std::nullopt;
    }

    static Levels HighlightOf(const Congregation::Figure& figure) {
        // The colour of a figure's faith shows only if the god knows the power for it; otherwise
        // the figure gets the same light as the altar. A colour of (160, 80, 0) becomes the levels
        // (10, 5, 0).
        const bool bFoiVisible = pMemDieu && ifnDieuConnaitPouv(*pMemDieu, PouvPermDieu79);
        const Rgb colour = aCouleursFoi[figure.cFoi];
        return bFoiVisible ? Levels{colour.red / 16, colour.green / 16, colour.blue / 16} : Highlight;
    }

    // The nearest place in that direction, or the nearest on another node.
    std::optional<int> Neighbour(int direction, bool elsewhere) const {
        // The list is sorted by bubble and node, so the peoples of one node stand together. Going
        // back to another node therefore lands on its last people, and going forward on its first.
        // There is no wrapping at the ends.
        for (int i = current + direction; i >= 0 && i < std::ssize(places); i += direction) {
            if (!elsewhere || places[i].iIdBulle != iLieuBulle || places[i].iIdNode != iLieuNode) return i;
        }
        return std::nullopt;
    }

    // Uses the same search as Step, so a direction is offered exactly when a step that way would
    // succeed.
    Worship WorshipState() const override {
        return {.previous = Neighbour(-1, false).has_value(),
                .next = Neighbour(1, false).has_value(),
                .previousElsewhere = Neighbour(-1, true).has_value(),
                .nextElsewhere = Neighbour(1, true).has_value()};
    }

    SpritePtr AnkhPicture() const override { return portrait; }

    void Step(int direction, bool elsewhere) {
        if (const std::optional<int> index = Neighbour(direction, elsewhere)) ShowPlace(*index);
    }

    void OnAnkhItem(AnkhItem item) override {
        switch (item) {
            case AnkhBack: return LeaveBack();
            case AnkhPreviousElsewhere: return Step(-1, true);
            case AnkhNextElsewhere: return Step(1, true);
            case AnkhPreviousPlace: return Step(-1, false);
            case AnkhNextPlace: return Step(1, false);
            default: return;  // OK and Cancel are for the power in use
        }
    }

    void OnEscape() override { Leave(InterMenuPrincipal); }

    void OnEvent() override {
        // A choice on the ankh ends the event here, so the same click does not also select
        // something in the scene.
        if (const auto item = ankh.Chosen()) return OnAnkhItem(*item);
        if (!LeftPressed() || bAnimPouvoir) return;
        HitTest();
        DrawScene();
        // HitTest has just refreshed `hovered`, so a double click opens the requests of the
        // element under the mouse, and one on empty ground only clears the highlight.
        if (hovered != NoElement && lastMessage == platform::MsgLeftDoubleClick) {
            pLieuVille = pLieuPop ? pLieuPop->pLVilles.Find(iLieuVille) : nullptr;
            Leave(InterDemandes);
        }
    }

    // A figure stands for one inhabitant, the altar for the whole population and a position for a
    // part of it. Only a figure moves the point where a power strikes. A click on nothing clears
    // the selection but keeps the last type of request.
    void HitTest() {
        iSelHabitant = hovered = congregation.ElementAt({mouseX, mouseY});
        if (const Congregation::Figure* figure = congregation.FigureOf(hovered)) {
            cTypeDemande = DemandeHabitant;
            iXCibleAnim = figure->place.x + StrikeOffset.x;
            iYCibleAnim = figure->place.y + StrikeOffset.y;
        } else if (hovered != NoElement) {
            cTypeDemande = hovered == AltarElement ? DemandePop : DemandePartiePop;
        }
    }

    void OnFrame() override {
        gargoyles.Animate();
        // The hint of a power takes the name's place.
        SetVisible(name, !PowerInUse() || pszAideCible.empty());
    }

    // Listed when the screen is constructed, before Run, from the god, bubble and node selected at
    // that moment. It never changes afterwards, so `current` stays a valid index.
    const std::vector<Adresse> places = ListPlaces();
    int current = 0;
    Congregation congregation;
    int hovered = NoElement;

    // Kept, because the scene is drawn over it again at every change.
    ScreenBuffer emptySanctuary;
    const SpritePtr furniture = LoadSprite("INTER\\cprier1.spr");
    // Holds the altar, the positions and the figures of the race on show, and serves as the ankh's
    // picture too. It is loaded again for each place.
    SpritePtr portrait;
    Gargoyles gargoyles{*this};
    WidgetId name;
};

}  // namespace

void ExecuteCulte() { Execute<EcranCulte>(); }

}  // namespace vanteris
