// Picks a population of the selected node, as the target of the pending order.

#include "base/text.h"
#include "screens/common/look.h"
#include "screens/common/modal_screen.h"
#include "screens/common/scrolling_list.h"
#include "screens/entries.h"
#include "screens/world/possible_orders.h"
#include "state/node.h"
#include "state/selection.h"
#include "ui/power_overlay.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr std::size_t MostRows = 6;
constexpr Point FirstNameAt = {280, 110};
constexpr Point PictureFromName = {-50, -10};
constexpr int RowStep = 45;
// The arrows step through the node's populations one by one, whether they are offered or not.
constexpr ScrollingList::Layout Arrows = {.rows = 1, .upAt = {300, 70}, .downAt = {300, 380}};

constexpr int PictureFrame = 2;
constexpr TextButtonLook NameLook = {
    .align = Align::Left, .styles = {}, .colours = {24, GoldTint | 24, GoldTint | 24}};

// Shows up to six accepted populations from the scroll position on. The choice goes to `pMemPop`
// and to the pending order, if there is one. Scrolling rebuilds the rows from nothing instead of
// changing their texts.
class EcranChoixPop : public ModalScreen {
public:
    EcranChoixPop() : ModalScreen(InterChoixPop) {}

    void Run() override {
        // Leaving by the Ankh, or finding nobody to list, must not keep an earlier choice.
        pMemPop = nullptr;
        FillRows();
        if (rows.empty()) return;
        AddText(UiText(TxtPickPopulation), HintPlace, HintLook);
        Loop();
    }

private:
    struct PopRow {
        WidgetId name;
        WidgetId picture;
        Handle<Pop> pop;
    };

    // The filter of the list. FillRows calls it from Run, after construction, so a derived class's
    // version is the one that runs.
    virtual bool Accepts(const Pop&) const { return true; }

    void FillRows() {
        // The rows hold the widget ids, so the widgets have to go before the rows are cleared.
        for (PopRow& row : rows) {
            RemoveWidget(row.name);
            RemoveWidget(row.picture);
        }
        rows.clear();
        if (!pMemNode) return;

        RecordList<Pop>& pops = pMemNode->pLPop;
        // Positions count from 0 here, while RecordList::At counts from 1. `first` moves on to the
        // first population that is accepted, and `next` ends just past the last one examined.
        int first = scroll.Top();
        int next = first;
        for (; next < pops.Count() && rows.size() < MostRows; ++next) {
            Pop& pop = *pops.At(next + 1);
            if (!Accepts(pop)) continue;
            if (rows.empty()) first = next;
            AddRow(pop);
        }
        // True when the rows filled up before the end of the node's list, even if those left would
        // be refused.
        const bool more = next < pops.Count();
        // The arrows see a list with one visible row, so the count decides whether one more step
        // down exists. With `first` at 2, a count of 4 leaves room for a step and a count of 3
        // ends the list there.
        scroll.SetCount(first + (more ? 2 : 1));
        scroll.ScrollTo(first);
    }

    void AddRow(Pop& pop) {
        // The row's place comes from the number of rows already added, so refused populations
        // leave no gap: the third row shown is at 110 + 2 * 45 = 200.
        const Point at = FirstNameAt + Point{0, RowStep * static_cast<int>(rows.size())};
        const SpritePtr race = LoadSprite(Format("RACE\\RACE%d.SPR", pop.iIdRace));
        rows.push_back({AddTextButton(pop.szNom, at, NameLook),
                        AddImage(race, PictureFrame, at + PictureFromName), &pop});
    }

    // The Ankh is the only way back.
    void OnEscape() override {}

    void OnEvent() override {
        if (ankh.Chosen()) return Leave();
        for (const PopRow& row : rows) {
            if (Clicked(row.name)) Choose(row.pop);
        }
    }

    void OnFrame() override {
        if (scroll.Update()) FillRows();
    }

    void Choose(Pop* pop) {
        pMemPop = pop;
        // The order needs its target before it is completed. Without a pending order, `pMemPop`
        // alone carries the choice.
        if (OrdreBase* order = GetPendingOrder()) {
            order->SetPopCible(pop);
            CompletePendingOrder();
        }
        Leave();
    }

    ScrollingList scroll{*this, Arrows};
    std::vector<PopRow> rows;
};

// Differs from its base in the filter alone: it offers populations whose faith in their own god is
// weak.
class EcranChoixPopFiltre : public EcranChoixPop {
    bool Accepts(const Pop& pop) const override { return HasWeakFaith(pop); }
};

}  // namespace

void ExecuteChoixPop() { Execute<EcranChoixPop>(); }
void ExecuteChoixPopFiltre() { Execute<EcranChoixPopFiltre>(); }

}  // namespace vanteris
