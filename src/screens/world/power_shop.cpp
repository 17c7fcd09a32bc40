// Two screens sell powers from the same catalogue: one to the god itself, the other to one of its objects.

#include <array>

#include "base/text.h"
#include "engine/blitters.h"
#include "rules/creation.h"
#include "rules/deeds.h"
#include "rules/powers/object_powers.h"
#include "screens/common/divine_pictures.h"
#include "screens/common/look.h"
#include "screens/common/reserve_gauge.h"
#include "screens/common/scrolling_list.h"
#include "screens/entries.h"
#include "state/dieu.h"
#include "state/power_availability.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ankh.h"
#include "ui/ecran.h"
#include "ui/popups.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point FirstTabAt = {10, 10};
constexpr int TabStep = 15;
constexpr int Rows = 9;
constexpr Point FirstRowAt = {320, 120};
constexpr int RowStep = 25;
// Clear of the rows: a press on an arrow must never buy a power.
constexpr Point UpAt = {300, 96};
// The last row starts at 120 + 8 * 25 = 320, which leaves this arrow 30 pixels below it.
constexpr Point DownAt = {300, 350};
constexpr Point PriceAt = {320, 440};
constexpr Point ObjectAt = {550, 360};
constexpr int LogLines = 10;
constexpr Point LogAt = {625, 315};
constexpr int LogStep = 15;

constexpr TextButtonLook TabLook = {.font = Font::Small, .align = Align::Left, .styles = {}};
// For the tabs that are not open; the open one takes the default colours.
constexpr ButtonStates OtherTabColours = {HalfGlow, WhiteGlow, WhiteGlow};
constexpr TextButtonLook RowLook = {
    .font = Font::MediumDark, .styles = {}, .colours = {HalfGlow, MaxLevel, MaxLevel}};
constexpr TextLook LogLook = {Font::Small, Align::Right, NarrowHalo, HalfGlow};

// The flow that both shops share. Derived classes say what is on offer, what it costs and what a
// purchase does, while this class handles tabs, rows, scrolling and prices. Opening the screen,
// changing tab and buying all end in Restock, which brings the whole display up to date.
class Catalogue : public Ecran {
public:
    void Run() override {
        // Without the selection it needs, the shop goes back before adding a widget or entering
        // the loop.
        if (!CanOpen()) return LeaveBack();
        SetBackground("INTER\\pow_list.MVQ");
        // Comes after the background, because the object shop draws its picture onto it here.
        Mount();
        ResetInput();
        // Buying a power does not pick it for use, so an earlier pick is dropped.
        iPouvoirChoisi = -1;
        Loop();
    }

protected:
    explicit Catalogue(Inter screen) : ankh(*this, screen) {}

    // Guards the other overrides, which dereference the selection without testing it. A shop that
    // needs more than the god must override this.
    virtual bool CanOpen() const { return pMemDieu != nullptr; }
    // Called for every tab at each restock, then once more for the open tab.
    virtual RecordList<Pouvoir> OnOffer(int category) const = 0;
    virtual int PriceOf(const Pouvoir& power) const = 0;
    virtual void Acquire(const Pouvoir& power) = 0;

    // Widgets start empty. Restock comes last because it writes to the tabs, the rows and the
    // gauge, which must exist by then. An override has to call this version too.
    virtual void Mount() {
        for (int tab = 0; tab < NbCategoriesPouvoir; ++tab)
            tabs[tab] = AddTextButton("", FirstTabAt + Point{0, TabStep * tab}, TabLook);
        for (int row = 0; row < Rows; ++row)
            rows[row] = AddTextButton("", FirstRowAt + Point{0, RowStep * row}, RowLook);
        ankh.UpdateAnkh();
        gauge = AddReserveGauge(*this);
        price = AddText("", PriceAt, CentredText(Font::Small, WhiteGlow));
        Restock();
    }

private:
    void Restock() {
        // The counts of all the tabs are taken again, not just that of the open one, since a
        // purchase may alter what other categories offer.
        for (int tab = 0; tab < NbCategoriesPouvoir; ++tab) {
            SetText(tabs[tab], Format("%s (%d)", UiText(TxtFirstPowerCategory + tab), OnOffer(tab).Count()));
            SetTextColours(tabs[tab], tab == currentTab ? ButtonStates{} : OtherTabColours);
        }
        // `powers` points into `stock`, so replacing one means rebuilding the other at once; until
        // the next line the old pointers are stale.
        stock = OnOffer(currentTab);
        powers = PowersInOrder(stock, OrdrePouv::Achat);
        list.SetCount(stock.Count());
        // A new list starts from its top. This precedes FillRows, which asks the list which entry
        // each row shows.
        list.ScrollTo(0);
        FillRows();
        UpdateReserveGauge(*this, gauge);
    }

    // Null for a row beyond the end of the list. Drawing, clicks and prices all go through here,
    // so they agree on what a row holds while the list is scrolled.
    const Pouvoir* PowerOf(int row) const {
        const std::optional<int> entry = list.EntryOf(row);
        return entry ? powers[*entry] : nullptr;
    }

    void FillRows() {
        for (int row = 0; row < Rows; ++row) {
            const Pouvoir* power = PowerOf(row);
            SetText(rows[row], power ? std::string_view(power->szNom) : "");
        }
    }

    void OnEvent() override {
        if (ankh.Chosen()) return LeaveBack();
        for (int tab = 0; tab < NbCategoriesPouvoir; ++tab) {
            // A click on the open tab does nothing, so it keeps its scroll position.
            if (tab == currentTab || !Clicked(tabs[tab])) continue;
            currentTab = tab;
            return Restock();
        }
        for (int row = 0; row < Rows; ++row) {
            const Pouvoir* power = PowerOf(row);
            if (power && RightClicked(rows[row])) return ShowHelpHPA(*this, *power);
            // Returning at once matters: Buy replaces `stock`, and pointers taken from the old one
            // must not be used again.
            if (power && Clicked(rows[row])) return Buy(*power);
        }
    }

    // The row under the cursor then shows another power.
    void Buy(const Pouvoir& power) {
        // Has to run before Restock, because `power` refers to a record of the `stock` that
        // Restock replaces.
        Acquire(power);
        Restock();
        ResetInput();
    }

    void OnFrame() override {
        // A purchase can send the god to another screen, after which the rows and the price need
        // no more updates.
        if (Leaving()) return;
        if (list.Update()) FillRows();
        // Rebuilt each frame, so the price disappears when the cursor is over no filled row.
        std::string line;
        for (int row = 0; row < Rows; ++row) {
            const Pouvoir* power = PowerOf(row);
            if (power && IsUnderCursor(rows[row])) line = Format("%s : %d", UiText(TxtCost), PriceOf(*power));
        }
        SetText(price, line);
    }

    int currentTab = 0;
    // Owns the records that `powers` points to, so it must live as long as they are in use.
    RecordList<Pouvoir> stock;
    std::vector<const Pouvoir*> powers;  // of `stock`, cheapest first
    std::array<WidgetId, NbCategoriesPouvoir> tabs;
    std::array<WidgetId, Rows> rows;
    WidgetId price;
    WidgetId gauge;
    ScrollingList list{*this, {Rows, UpAt, DownAt}};
    Ankh ankh;
};

class EcranAchatPouvoirs : public Catalogue {
public:
    EcranAchatPouvoirs() : Catalogue(InterAchatPouvoirs) {}

private:
    RecordList<Pouvoir> OnOffer(int category) const override {
        return ifnListePouvAchetablesCategorie(category);
    }
    int PriceOf(const Pouvoir& power) const override { return power.iCoutAchat; }
    void OnEscape() override { LeaveBack(); }

    // The price is paid and the power recorded before the test for sleep, so the test sees the god
    // as the purchase leaves it. A god that falls asleep leaves for the sleep screen; otherwise
    // the shop stays open for more.
    void Acquire(const Pouvoir& power) override {
        Dieu& dieu = *pMemDieu;
        Spend(dieu, power.iCoutAchat);
        dieu.pLIdPouv.Add(power.iIdent);
        RecordPurchase(dieu, power.iIdent);
        fnTestSommeilDieu(dieu);
        if (!dieu.bEndormi) return;
        fnRetourInter();
        Leave(InterSommeil);
    }
};

// Sells to the selected object, but the god still matters, since ObjectPrice takes it into
// account. Both must be selected for the shop to open.
class EcranPouvoirsObjet : public Catalogue {
public:
    EcranPouvoirsObjet() : Catalogue(InterPouvoirsObjet) {}

private:
    bool CanOpen() const override { return pMemDieu && pMemObjet; }
    RecordList<Pouvoir> OnOffer(int category) const override {
        return ifnListePouvObjetCategorie(category, *pMemObjet);
    }
    int PriceOf(const Pouvoir& power) const override { return ObjectPrice(power, *pMemDieu); }

    // Adds the object's picture and an empty log, then leaves the common widgets and the first
    // restock to the base class.
    void Mount() override {
        const SpritePtr picture = LoadObjectPicture(pMemObjet->iIdent);
        DrawSpriteFrame(picture, BackgroundBuffer, ObjectAt.x, ObjectAt.y, 0);
        for (int line = 0; line < LogLines; ++line)
            log[line] = AddText("", LogAt + Point{0, LogStep * line}, LogLook);
        Catalogue::Mount();
    }

    void Acquire(const Pouvoir& power) override {
        PutPowerOnObject(*pMemDieu, *pMemObjet, power.iIdent);
        // Goes from the oldest line up, so each text is copied before it is overwritten; the other
        // way round, one text would fill the whole log. With 10 lines, the eleventh purchase
        // pushes out the first.
        for (int line = LogLines - 1; line > 0; --line) SetText(log[line], GetText(log[line - 1]));
        SetText(log.front(), power.szNom);
    }

    std::array<WidgetId, LogLines> log;  // what this visit has added, the newest first
};

}  // namespace

void ExecuteAchatPouvoirs() { Execute<EcranAchatPouvoirs>(); }
void ExecutePouvoirsObjet() { Execute<EcranPouvoirsObjet>(); }

}  // namespace vanteris
