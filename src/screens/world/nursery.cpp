// The peoples of the god's own nursery, in a circle around its portrait. The selection is put aside
// meanwhile.

#include <array>

#include "base/text.h"
#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "engine/sound/sound.h"
#include "screens/common/divine_pictures.h"
#include "screens/common/select_place.h"
#include "screens/common/world_screen.h"
#include "screens/entries.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// Shows up to twelve peoples of the god's nursery and lets the player select one, open its city or
// go on to race creation. Run stores the selection numbers in the god, points pMemNode at the
// nursery and restores the numbers after the loop. If a choice made here is meant for the next
// screen, selectionHandedOn prevents that restoring. The portraits are painted into the
// background, while the frames around them are the widgets that take the clicks.
constexpr Point GodAt = {258, 178};
constexpr int GodFrame = 1;

// Clockwise from the top. The place at index 0 goes to people 1 and frame 1, and so on, so the
// order must agree with the frames in the sprite.
constexpr std::array<Point, 12> Places = {{
    {318, 64},
    {406, 89},
    {469, 159},
    {498, 242},
    {470, 327},
    {408, 395},
    {320, 417},
    {231, 392},
    {168, 329},
    {146, 242},
    {167, 153},
    {233, 92},
}};
constexpr int RaceFrame = 1;
constexpr int RaceRadius = 37;
constexpr Levels SelectedGlow = {0, 8, 3};

// The order of these numbers must agree with the SelNursery indexes by which RestoreSelection
// reads them.
void KeepSelection(Dieu& god) { god.aiSelNursery = {iSelBulle, iSelNode, iSelPop, iSelRace, iSelVille}; }

// By its numbers, as a power may have destroyed the records meanwhile.
void RestoreSelection(Dieu& god) {
    const auto& kept = god.aiSelNursery;
    // The race is restored on its own, because SelectPlace is given only the numbers of the place.
    iSelRace = kept[SelNurseryRace];
    SelectPlace({kept[SelNurseryBulle], kept[SelNurseryNode], kept[SelNurseryPop], kept[SelNurseryVille]});
}

class EcranNurserie : public WorldScreen {
public:
    EcranNurserie() : WorldScreen(InterNurserie) {}

    void Run() override {
        if (!bInterDirect) PlayScreenMusic("MUS\\NURSE.WAV");
        if (pMemDieu) nursery = pMemDieu->pLNursery.First();
        // Without a god the nursery is null too, so this one test also guards the uses of pMemDieu
        // below. It returns before KeepSelection, so the numbers kept earlier are not overwritten.
        if (!nursery || !SetBackground("INTER\\nurse.mvq")) return fnRetourInter();

        // Must come before pMemNode and iSelRace are changed, or the nursery's own values would be
        // kept.
        KeepSelection(*pMemDieu);
        pMemNode = nursery;
        iSelRace = -1;
        AddPeoples();
        AddImage(LoadGodPortrait(pMemDieu->cClasseDieu), GodFrame, GodAt);
        ankh.UpdateAnkh();
        AddReserveGauge(*this);
        Loop();
        if (!selectionHandedOn && pMemDieu) RestoreSelection(*pMemDieu);
    }

private:
    struct Slot {
        Handle<Pop> pop;
        SpritePtr race;
        Rect portrait;
        WidgetId frame;
    };

    void AddPeoples() {
        const SpritePtr frames = LoadSprite("INTER\\nurse.spr");
        for (int number = 1; const Point at : Places) {
            // The list counts from 1, and the first missing number ends the filling. For the place
            // (318, 64) the portrait's corner is (281, 27) and its sides are 74 long.
            Pop* pop = nursery->pLPop.At(number);
            if (!pop) break;
            slots.push_back({pop,
                             LoadSprite(Format("RACE\\RACE%d.SPR", pop->iIdRace)),
                             {at.x - RaceRadius, at.y - RaceRadius, 2 * RaceRadius, 2 * RaceRadius},
                             AddImage(frames, number++, at)});
            PaintPortrait(slots.back());
        }
    }

    void PaintPortrait(const Slot& slot) const {
        const Rect& at = slot.portrait;
        // Compared by address, so the slot passed in must be the element of slots itself and not a
        // copy.
        if (&slot == selected) {
            DrawSpriteBrightened(slot.race, BackgroundBuffer, at.x, at.y, RaceFrame, SelectedGlow);
        } else {
            DrawSpriteFrame(slot.race, BackgroundBuffer, at.x, at.y, RaceFrame);
        }
        AddDirtyRect(at);
    }

    SpritePtr AnkhPicture() const override { return selected ? selected->race : nullptr; }

    void OnEscape() override { Leave(InterMenuPrincipal); }

    // Unlike on the maps, the gauge here is only to be read.
    void OnEvent() override {
        if (const auto item = ankh.Chosen()) {
            // Creating a race takes the nursery along as the selected place. Any other item lets
            // Run restore the former selection.
            if (*item == AnkhCreateRace) SelectNursery();
            return Leave();
        }
        if (ankh.CentreClicked() && selected && selected->pop) {
            Select(*selected);
            return HandOnSelection(InterCreationRace);
        }
        for (const Slot& slot : slots) {
            // The handle is tested at each press, as Select and OpenCity go on to read the people
            // through it.
            if (!Pressed(slot.frame) || !slot.pop) continue;
            const bool twice = DoubleClicked(slot.frame);
            Select(slot);
            if (twice) OpenCity(*slot.pop);
        }
    }

    void Select(const Slot& slot) {
        // The new slot is stored before anything is painted. PaintPortrait then finds that the
        // previous slot is no longer selected and draws it plain, and the new one gets the glow.
        // Pressing the same slot again repaints nothing.
        if (const Slot* previous = std::exchange(selected, &slot); previous != &slot) {
            if (previous) PaintPortrait(*previous);
            PaintPortrait(slot);
        }
        pMemNode = nursery;
        pMemPop = slot.pop;
        iSelRace = slot.pop->iIdRace;
        ankh.UpdateAnkh();
    }

    void SelectNursery() {
        if (!nursery) return;
        pMemPop = nullptr;
        iSelNode = nursery->iIdent;
        iSelBulle = nursery->iIdBulle;
        iSelDieu = nursery->iIdDieu;
        selectionHandedOn = true;
    }

    // The numbers are selected too, as a power used in the city finds its target by them.
    void OpenCity(const Pop& pop) {
        // A people without a city stays selected here, and a double click opens nothing.
        const Ville* city = pop.pLVilles.First();
        if (!city) return;
        SelectPlace({BulleNursery, nursery->iIdent, pop.iIdent, city->iIdent});
        HandOnSelection(InterVille);
    }

    void HandOnSelection(Inter next) {
        selectionHandedOn = true;
        Leave(next);
    }

    Handle<Node> nursery;
    std::vector<Slot> slots;
    // Points into slots, which must not grow once this is set. AddPeoples fills the vector before
    // Loop starts.
    const Slot* selected = nullptr;
    bool selectionHandedOn = false;
};

}  // namespace

void ExecuteNurserie() { Execute<EcranNurserie>(); }

}  // namespace vanteris
