// Asks for a percentage: the tribute of a subjugated god, or the share of a people that a power moves.

#include "base/saturate.h"
#include "base/text.h"
#include "engine/ui_sprites.h"
#include "screens/common/brass_frame.h"
#include "screens/common/look.h"
#include "screens/common/modal_screen.h"
#include "screens/entries.h"
#include "state/dieu.h"
#include "state/selection.h"
#include "state/valeurs.h"
#include "ui/orders.h"
#include "ui/power_overlay.h"
#include "ui/power_use.h"
#include "ui/text_box.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// Lets the player set a percentage with two buttons or on a bar, and leaves it in iPourcentChoisi.
// For a pending order Run proposes a tribute, passes the accepted value to the order and completes
// it. For a power it starts at 50, and the power's own handling goes on from Refresh while the
// screen is open.
constexpr Point FiguresAt = {170, 70};
constexpr Rect Bar = {170, 230, 300, 20};
constexpr Point ValueAt = {320, 235};
constexpr int ButtonGap = 4;

constexpr Rgb BarColour = {16, 32, 255};
// The value is written in ink, and the empty part of the bar lets the background through.
constexpr Rgb TrackColour = {160, 136, 88};
constexpr ButtonStates MinusFrames = {1, 1, 0};
constexpr ButtonStates PlusFrames = {3, 3, 2};

constexpr int Whole = 100;
constexpr std::uint32_t StepPeriod = 20;

class EcranPourcentage : public ModalScreen {
public:
    EcranPourcentage() : ModalScreen(InterPourcentage) {
        FillRect(BackgroundBuffer, Bar, TrackColour);
        FrameInBrass(Bar);
        const FrameSize button = ArrowFrameSizes[1];
        // Centred on the screen and not on Bar, so a Bar moved up or down would leave the buttons
        // behind.
        const int y = (ScreenHeight - button.h) / 2;
        minus = AddImageButton(ArrowSprite, MinusFrames, {Bar.x - button.w - ButtonGap, y});
        plus = AddImageButton(ArrowSprite, PlusFrames, {Bar.x + Bar.w + ButtonGap, y});
    }

    void Run() override {
        // An order that was left waiting has nothing to do with a power's question.
        const bool forOrder = GetPendingOrder() && pMemDieuPantheon && !PowerInUse();
        if (forOrder) SetText(hint, GetPendingOrder()->GetTexte());
        SetValue(forOrder ? ProposeTribute(*pMemDieuPantheon) : Whole / 2);
        Loop();
        if (!forOrder) return;
        // The order is fetched again after the loop instead of being kept from before it. The
        // parameter must be set before the order is completed.
        if (OrdreBase* order = GetPendingOrder(); order && accepted) {
            order->SetParam(iPourcentChoisi);
            CompletePendingOrder();
        }
        // The order is dropped even when the player declined, so that it does not wait for a later
        // screen.
        ClearPendingOrder();
    }

private:
    // What is left of the god's income once its upkeep is paid; it also shows the figures.
    int ProposeTribute(const Dieu& vassal) {
        const int upkeep = Saturate(dfnSommeCoutDieu(vassal));
        const int income = Saturate(dfnSommeFoiDieu(vassal));
        const int share = MulDiv(upkeep, Whole, income);
        const auto line = [](UiString label, int figure) { return Format("%s : %d", UiText(label), figure); };
        const std::string lines[] = {line(TxtUpkeep, upkeep), line(TxtIncome, income),
                                     line(TxtUpkeepShare, share)};
        figures.SetupPreset(FiguresAt, lines);
        return SatSub(Whole, share);
    }

    // The value, the bar and the text are changed together here, so that they cannot drift apart.
    void SetValue(int percent) {
        iPourcentChoisi = percent;
        SetGaugeValue(bar, percent);
        SetText(value, Format("%d %%", percent));
    }

    void OnEscape() override {
        // Escape is recorded as a cancel, so whoever reads iChoixAnkh afterwards sees a refusal.
        iChoixAnkh = AnkhCancel;
        Leave();
    }

    void OnEvent() override {
        const auto item = ankh.Chosen();
        // With no item chosen the comparison is false, so only a choice of AnkhOk leaves this
        // true.
        accepted = item == AnkhOk;
        if (item) Leave();
    }

    void OnFrame() override {
        if (Leaving() || !PressRepeats(step)) return;
        if (IsUnderCursor(plus) && iPourcentChoisi < Whole) SetValue(iPourcentChoisi + 1);
        if (IsUnderCursor(minus) && iPourcentChoisi > 0) SetValue(iPourcentChoisi - 1);
        // Each percent is three pixels wide: mouseX 245 gives 75 * 100 / 300 = 25. The division
        // rounds down, so pixel 469 still gives 99.
        if (IsUnderCursor(bar)) SetValue((mouseX - Bar.x) * Whole / Bar.w);
    }

    void Refresh() override {
        // Once bSortieEcran is set the power is no longer handled from here, and the hint keeps
        // its last text.
        if (PowerInUse() && !bSortieEcran) {
            fnGereUtilisationPouvoir();
            SetText(hint, pszAideCible);
        }
        ModalScreen::Refresh();
    }

    TextBox figures{*this};
    // Members are initialised in the order of declaration, so the bar is added before the text
    // that stands on it, and both before the constructor's body adds the buttons.
    const WidgetId bar = AddBar(Bar, 0, Whole, BarColour);
    const WidgetId value = AddText({}, ValueAt, CentredText(Font::Popup));
    const WidgetId hint = AddText({}, HintPlace, HintLook);
    WidgetId minus;
    WidgetId plus;
    Period step{StepPeriod};
    bool accepted = false;
};

}  // namespace

void ExecutePourcentage() { Execute<EcranPourcentage>(); }

}  // namespace vanteris
