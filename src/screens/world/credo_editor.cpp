/*
 * Shows the articles of a god's credo on three tabs and lets a click adopt or drop one. Each row
 * of a tab stands for a key, and the god's own list tells whether that key is adopted. No copy of
 * this state is kept, so the rows are rebuilt after a change and whenever a tab is opened.
 */
#include <array>

#include "rules/deeds.h"
#include "screens/common/look.h"
#include "screens/common/reserve_gauge.h"
#include "screens/entries.h"
#include "screens/world/gargoyles.h"
#include "state/dieu.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

struct Tab {
    int firstKey;
    int articles;
    Point button;
};

// The tabs cover the keys without a gap: 1 to 11, 12 to 25 and 26 to 34.
constexpr auto Tabs = std::to_array<Tab>({{1, 11, {280, 420}}, {12, 14, {320, 420}}, {26, 9, {360, 420}}});
constexpr ButtonStates TabFrames = {0, 1, 2};
constexpr Point ExitPlace = {224, 73};
constexpr int ExitHoverShade = 4;

// The longest tab has 14 rows, the last at y = 356, which stays above the tab buttons at 420.
constexpr Point ArticlePlace(int index) { return {320, 122 + 18 * index}; }

class EcranCredo : public Ecran {
public:
    void Run() override {
        if (!pMemDieu) return fnRetourInter();
        SetBackground("INTER\\credobak.mvq");
        const SpritePtr furniture = LoadSprite("INTER\\credo.spr");
        gargoyles.Show(furniture);
        for (std::size_t i = 0; i < Tabs.size(); ++i)
            tabButtons[i] = AddImageButton(furniture, TabFrames, Tabs[i].button);
        OpenTab(0);
        AddReserveGauge(*this);
        exit = AddImage(LoadSprite("INTER\\credom.spr"), 0, ExitPlace);
        ResetInput();
        Loop();
    }

private:
    int KeyOf(int article) const { return Tabs[tab].firstKey + article; }
    static bool Adopted(int key) { return pMemDieu->pLCredo.Find(key) != nullptr; }

    void OpenTab(int index) {
        tab = index;
        for (int i = 0; i < std::ssize(Tabs); ++i) SetSelected(tabButtons[i], i == tab);
        FillArticles();
    }

    void FillArticles() {
        // Tabs differ in length, so the old rows are removed and not reused.
        for (WidgetId& article : articles) RemoveWidget(article);
        articles.clear();
        for (int i = 0; i < Tabs[tab].articles; ++i) {
            // The font is what tells adopted articles from the others.
            const Font font = Adopted(KeyOf(i)) ? Font::Credo : Font::CredoSecond;
            articles.push_back(
                AddText(UiText(TxtFirstCredoArticle + KeyOf(i) - 1), ArticlePlace(i), CentredText(font)));
        }
    }

    void OnEscape() override { Leave(InterMenuPrincipal); }

    void OnEvent() override {
        // Checked at every event, because Adopted and the clicks below dereference the god.
        if (!pMemDieu) return LeaveBack();
        SetShade(exit, IsUnderCursor(exit) ? ExitHoverShade : 0);
        if (Clicked(exit)) return Leave(InterHautLieu);
        for (int i = 0; i < std::ssize(Tabs); ++i) {
            if (Clicked(tabButtons[i])) return OpenTab(i);
        }
        for (int i = 0; i < std::ssize(articles); ++i) {
            // While `cCptCredo` is not zero, clicks on articles change nothing.
            if (!Clicked(articles[i]) || pMemDieu->cCptCredo != 0) continue;
            ChangeCredo(*pMemDieu, KeyOf(i), !Adopted(KeyOf(i)));
            // Returns at once, since FillArticles replaces the list that this loop walks.
            return FillArticles();
        }
    }

    void OnFrame() override { gargoyles.Animate(); }

    int tab = 0;
    std::array<WidgetId, Tabs.size()> tabButtons;
    std::vector<WidgetId> articles;
    WidgetId exit;
    Gargoyles gargoyles{*this};
};

}  // namespace

void ExecuteCredo() { Execute<EcranCredo>(); }

}  // namespace vanteris
