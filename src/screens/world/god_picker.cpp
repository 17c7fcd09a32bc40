/*
 * Settles which god the player's god is to deal with, and asks the player only when the answer is
 * not plain. ChooseGod tries the owner of the selected bubble first, then the list from
 * Candidates, and hands that list to GodPicker when it cannot decide alone. The page runs its own
 * loop: a click on a name stores the god that Pick returns, while cancelling leaves it null.
 */
#include "screens/world/god_picker.h"

#include "screens/common/divine_pictures.h"
#include "screens/common/look.h"
#include "screens/common/scrolling_list.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/power_ids.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/fonts.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// The candidates stand left and right in turn, each with its name toward the middle and, since a row holds
// one god, running as far as the other edge of the picture allows.
struct Side {
    Point portrait;
    Point name;
    Align align;
};
constexpr Side Sides[] = {{{140, 20}, {250, 40}, Align::Left}, {{380, 20}, {360, 40}, Align::Right}};
constexpr Font NameFont = Font::Medium;
constexpr int RowStep = 100;
constexpr Point AsleepFromName = {0, 20};
constexpr ScrollingList::Layout Rows = {.rows = 4, .upAt = {300, 0}, .downAt = {300, 430}, .stride = 3};
constexpr Point CancelAt = {320, 460};

constexpr int Dimming = 23;

using Gods = std::vector<Handle<Dieu>>;

// With the meeting power the whole list of gods is considered, without it only those that the
// player's god knows.
Gods Candidates(const Dieu& player) {
    Gods gods;
    if (ifnDieuConnaitPouv(player, PouvRencontre)) {
        for (Dieu& god : PartieEnCours.pLDieux) gods.push_back(&god);
    } else {
        for (const int number : player.pLIdDieuxConnus) {
            if (number > 0) gods.push_back(PartieEnCours.pLDieux.Find(number));
        }
    }
    // Drops the numbers for which Find gave no record. The null test has to come first, since the
    // second test dereferences the god.
    std::erase_if(gods, [](const Dieu* god) { return !god || !ifnAdversaireActif(*god); });
    return gods;
}

class GodPicker : public Ecran {
public:
    GodPicker(Gods offered, bool sleepersToo) : gods(std::move(offered)), offersSleepers(sleepersToo) {}

    Dieu* Pick() {
        DimBackground(Dimming);
        FillRows();
        Loop();
        return chosen;
    }

private:
    struct Row {
        Handle<Dieu> god;
        WidgetId portrait = {};
        WidgetId button = {};
        WidgetId sleeperName = {};
        WidgetId sleeperNote = {};
    };

    void FillRows() {
        // Only `rows` holds these ids, so the widgets must go before it is cleared, or the old
        // rows would stay on the screen under the new ones.
        for (Row& row : rows) {
            for (WidgetId id : {row.portrait, row.button, row.sleeperName, row.sleeperNote}) RemoveWidget(id);
        }
        rows.clear();
        for (int row = 0; row < Rows.rows; ++row) {
            const std::optional<int> entry = scroll.EntryOf(row);
            // The side follows the entry and not the row, so a god keeps its side when the list
            // scrolls: entry 3 stands on the right in whatever row it appears.
            if (entry && gods[*entry]) AddRow(*gods[*entry], Sides[*entry % 2], {0, row * RowStep});
        }
    }

    void AddRow(Dieu& god, const Side& side, Point down) {
        Row& row = rows.emplace_back(Row{&god});
        row.portrait = AddImage(LoadGodPortrait(god.cClasseDieu), 0, side.portrait + down);
        const Point at = side.name + down;
        const std::string name = FittedText(god.szNom.view(), RoomOnPicture(at, side.align), NameFont);
        // A sleeper gets plain text in place of a button, so it can be seen but not chosen. An
        // order may be aimed at it, and then it has a button like the others.
        if (god.bEndormi && !offersSleepers) {
            row.sleeperName = AddText(name, at, {NameFont, side.align, NoHalo, HalfGlow});
            row.sleeperNote = AddText(UiText(TxtAsleep), at + AsleepFromName, {Font::SmallAlt, side.align});
        } else {
            row.button = AddTextButton(name, at, {.font = NameFont, .align = side.align});
        }
    }

    void OnEscape() override { Leave(); }

    void OnEvent() override {
        for (const Row& row : rows) {
            if (Clicked(row.button)) chosen = row.god;
        }
        if (chosen || Clicked(cancel)) Leave();
    }

    void OnFrame() override {
        if (scroll.Update()) FillRows();
    }

    // Must stay ahead of `scroll`, whose initialiser takes its count from here.
    const Gods gods;
    const bool offersSleepers;
    ScrollingList scroll{*this, Rows, static_cast<int>(gods.size())};
    const WidgetId cancel = AddTextButton(UiText(TxtCancel), CancelAt);
    std::vector<Row> rows;
    Handle<Dieu> chosen;
};

}  // namespace

Dieu* ChooseGod(const Dieu& player, bool forOrder) {
    if (const Bulle* bulle = PartieEnCours.pLBulles.Find(iSelBulle);
        bulle && bulle->iIdDieu != player.iIdent) {
        Dieu* owner = PartieEnCours.pLDieux.Find(bulle->iIdDieu);
        // A sleeping owner is passed over, and the choice falls to the candidates.
        if (owner && !owner->bEndormi) return owner;
    }
    Gods gods = Candidates(player);
    if (gods.empty()) return nullptr;
    // A lone sleeper still goes to the page, which shows the player why there is nobody to meet.
    if (gods.size() == 1 && !gods.front()->bEndormi) return gods.front();
    return GodPicker(std::move(gods), forOrder).Pick();
}

}  // namespace vanteris
