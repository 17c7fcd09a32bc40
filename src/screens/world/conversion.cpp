// Pours flux into essence, or essence into a node's mana, and back. It only proposes the two amounts: the
// power in use, which waits on the previous screen, applies them.

#include <algorithm>

#include "base/text.h"
#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "engine/sound/sound.h"
#include "screens/common/divine_pictures.h"
#include "screens/entries.h"
#include "state/dieu.h"
#include "state/power_ids.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ankh_items.h"
#include "ui/ecran.h"
#include "ui/popups.h"
#include "ui/power_use.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// One of the two tubes: its frame in the liquid sprite, its top left corner, and where its label
// and number are anchored. The text is aligned away from the tube, so longer numbers grow
// outwards.
struct Column {
    int frame;
    Point at;
    int textX;
    Align align;
};
constexpr Column LeftColumn = {0, {191, 135}, 150, Align::Right};
constexpr Column RightColumn = {1, {384, 135}, 490, Align::Left};
// The height of a full vessel in pixels. With the tubes at y = 135, their base lies at 362.
constexpr int ColumnHeight = 227;
constexpr int LabelY = 120;
constexpr int ValueY = 160;
constexpr Point PortraitAt = {258, 180};
constexpr int PortraitFrame = 1;
constexpr Point CancelAt = {208, 431};
constexpr Point OkAt = {387, 431};
constexpr Point TakeAt = {450, 431};
constexpr Point PourAt = {510, 431};

constexpr std::uint32_t RepeatPeriod = 50;

// A god's essence is full at a hundredth of the greatest flux: 50,000 flux goes with 500 essence.
constexpr int iDiviseurEssence = 100;
constexpr int iManaParEssence = 1000;
constexpr int FullMana = 120'000;

// One side of the exchange. `full` sets the scale of the drawing, while `least` and `most` bound
// what may be given or received.
struct Vessel {
    UiString label;
    Levels colour;
    Levels lowColour;
    int value;
    int full;
    int lowMark = 0;
    // Unless set otherwise, the low mark is also the floor and `full` the ceiling. These defaults
    // read earlier members, so the order of declaration matters. With a greatest flux of 1000,
    // Flux gets a low mark of 100, so pouring stops at 100.
    int least = lowMark;
    int most = full;
    WidgetId figure = {};

    bool HasRoom() const { return value < most; }
    bool CanGive() const { return value > least; }
    // The product is taken in 64 bits, and the result is cut to the tube: 30,000 of 120,000 mana
    // gives 56 pixels. A vessel whose `full` is zero is drawn empty.
    int HeightOf(std::int64_t amount) const {
        return full > 0
                   ? static_cast<int>(std::clamp<std::int64_t>(amount * ColumnHeight / full, 0, ColumnHeight))
                   : 0;
    }
};

Vessel Flux(const Dieu& dieu) {
    return {TxtFlux, {30, 21, 0}, {28, 0, 15}, dieu.iFluxDivin, dieu.iMaxFlux, dieu.iMaxFlux / 10};
}

// Both colours are the same because the low mark is zero, so no low part is ever seen.
Vessel Essence(const Dieu& dieu) {
    constexpr Levels Blue = {7, 25, 31};
    return {TxtEssence, Blue, Blue, dieu.iEssence, dieu.iMaxFlux / iDiviseurEssence};
}

// One power only takes mana, the other only gives it.
Vessel Mana(const Node& node) {
    constexpr Levels Green = {0, 18, 13};
    Vessel mana = {TxtMana, Green, Green, node.iMana, FullMana};
    // The starting amount becomes the limit on one side. What was moved can still be moved back,
    // but never past the amount the node began with.
    if (iPouvoirChoisi == PouvMana96) mana.most = mana.value;
    if (iPouvoirChoisi == PouvMana97) mana.least = mana.value;
    return mana;
}

class EcranConversion : public Ecran {
public:
    void Run() override {
        // The way back is arranged first, so the early return below and each later Leave need name
        // no screen.
        fnRetourInter();
        const bool withNode = iModeConversion == ConversionEssenceMana;
        if (!pMemDieu || (withNode && !pMemNode)) return;
        left = withNode ? Essence(*pMemDieu) : Flux(*pMemDieu);
        right = withNode ? Mana(*pMemNode) : Essence(*pMemDieu);
        // With a node, one unit of essence stands for 1000 mana; between flux and essence the
        // exchange is one for one.
        rate = withNode ? iManaParEssence : 1;

        Mount();
        // Cancelling is the answer from the start, and Accept alone changes it, so Escape counts
        // as a refusal.
        iChoixAnkh = AnkhCancel;
        ResetInput();
        Loop();
    }

private:
    void Mount() {
        PlayScreenMusic("MUS\\CONVERT.WAV");
        SetBackground("INTER\\fdjaug.MVQ");
        const SpritePtr portrait = LoadGodPortrait(pMemDieu->cClasseDieu);
        // Drawn into the background after SetBackground, which would otherwise cover it.
        DrawSpriteFrame(portrait, BackgroundBuffer, PortraitAt.x, PortraitAt.y, PortraitFrame);
        Label(left, LeftColumn);
        Label(right, RightColumn);

        const SpritePtr buttons = LoadSprite("INTER\\engcreat.spr");
        cancel = AddImageButton(buttons, {2, 8, 14}, CancelAt, {.help = UiText(TxtItemCancel)});
        ok = AddImageButton(buttons, {3, 9, 15}, OkAt, {.help = UiText(TxtItemOk)});
        take = AddImageButton(buttons, {4, 10, 16}, TakeAt);
        pour = AddImageButton(buttons, {5, 11, 17}, PourAt);
        // Comes last, because it needs the number widgets made by Label and the two transfer
        // buttons.
        ShowAmounts();
    }

    void Label(Vessel& vessel, const Column& column) {
        AddText(UiText(vessel.label), {column.textX, LabelY}, {.align = column.align});
        vessel.figure = AddText("", {column.textX, ValueY}, {.align = column.align});
    }

    bool CanPour() const { return left.CanGive() && right.HasRoom(); }
    bool CanTake() const { return right.CanGive() && left.HasRoom(); }

    // Called after each transfer, so a button vanishes as soon as its direction is used up.
    void ShowAmounts() {
        for (const Vessel* vessel : {&left, &right}) SetText(vessel->figure, Format("%d", vessel->value));
        SetVisible(pour, CanPour());
        SetVisible(take, CanTake());
    }

    void OnEscape() override { Leave(); }

    void OnEvent() override {
        if (Clicked(ok)) return Accept();
        if (Clicked(cancel)) return Leave();
        if (RightClicked(ok)) return ShowHelpHIC(*this, AnkhOk);
        if (RightClicked(cancel)) ShowHelpHIC(*this, AnkhCancel);
    }

    void Accept() {
        iChoixAnkh = AnkhOk;
        // The final amounts, not the differences: flux then essence, or essence then mana,
        // depending on the mode.
        ActionCourante.iParam1 = left.value;
        ActionCourante.iParam2 = right.value;
        Leave();
    }

    void OnFrame() override {
        if (!PressRepeats(repeat)) return;
        if (IsUnderCursor(pour) && CanPour()) Transfer(1);
        // Taking needs a whole unit's worth on the right. At a rate of 1000, a node with 999 mana
        // gives nothing, so its mana cannot fall below zero.
        if (IsUnderCursor(take) && CanTake() && right.value >= rate) Transfer(-1);
    }

    // A positive count pours from left to right and a negative one takes back: -1 at a rate of
    // 1000 adds one essence and removes 1000 mana.
    void Transfer(int units) {
        left.value -= units;
        right.value += units * rate;
        ShowAmounts();
    }

    // The liquids brighten what lies under them, so they are painted afresh in every frame.
    void Refresh() override {
        // Both tubes are marked whole, whatever their level, before Update; the liquids go on
        // after it and before Draw.
        for (const Column& column : {LeftColumn, RightColumn})
            AddDirtyRect(SpriteFrameRect(liquid, column.at.x, column.at.y, column.frame));
        Update();
        Paint(left, LeftColumn);
        Paint(right, RightColumn);
        Draw();
    }

    // Draws the same sprite twice, clipped into two bands. For 600 flux of 1000 with a low mark of
    // 100, the base is 362, the surface 226 and the low band starts at 340. At 50 flux both tops
    // are 351, so the upper band is empty and only the low colour shows.
    void Paint(const Vessel& vessel, const Column& column) const {
        const auto fill = [&](int top, int bottom, Levels colour) {
            ClipRect = {.yMin = top, .yMax = bottom};
            DrawSpriteBrightened(liquid, BackBuffer, column.at.x, column.at.y, column.frame, colour);
        };
        const int base = column.at.y + ColumnHeight;
        const int lowTop = base - vessel.HeightOf(std::min(vessel.lowMark, vessel.value));
        fill(base - vessel.HeightOf(vessel.value), lowTop, vessel.colour);
        fill(lowTop, ScreenHeight, vessel.lowColour);
        // The clip is shared by other drawing, so it is opened again.
        ClipRect = {};
    }

    Vessel left = {};
    Vessel right = {};
    int rate = 1;  // units on the right for one on the left
    SpritePtr liquid = LoadSprite("INTER\\ankniv.spr");
    WidgetId cancel;
    WidgetId ok;
    WidgetId take;
    WidgetId pour;
    Period repeat{RepeatPeriod};
};

}  // namespace

void ExecuteConversion() { Execute<EcranConversion>(); }

}  // namespace vanteris
