/*
 * Draws the dial's labels, figures and studs on the owner's screen and keeps the twelve values
 * behind them. FollowSelection turns a press on a stud into a selection, StepUnderCursor tells
 * what minus or plus would do to it, and Apply carries that out through SetValue. ShowSteppers
 * runs after a change of value or selection, so the two buttons match what can still be done.
 */
#include "screens/flow/trait_dial.h"

#include "base/text.h"
#include "screens/common/carousel.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

struct SlotPlace {
    Point label;
    int figureY;
    Point stud;
};

// By slot: 0 to 5 down the left side, then 6 to 11 down the right. A figure shares its label's x.
constexpr std::array<SlotPlace, TraitDial::Slots> Places = {{
    {{210, 50}, 75, {277, 91}},
    {{168, 100}, 125, {219, 126}},
    {{140, 162}, 187, {190, 180}},
    {{130, 230}, 255, {188, 236}},
    {{146, 296}, 331, {200, 283}},
    {{170, 350}, 375, {224, 326}},
    {{422, 50}, 75, {344, 91}},
    {{470, 100}, 125, {397, 125}},
    {{500, 162}, 187, {419, 181}},
    {{508, 230}, 255, {419, 237}},
    {{492, 296}, 331, {409, 283}},
    {{472, 350}, 375, {390, 326}},
}};

constexpr int LeftSlots = 6;
constexpr int FirstIdleStud = 18;
constexpr int FirstLitStud = 30;
constexpr int FigureColour = 25;

// The sprite's frames follow the studs, not the slots: slot 0 is stud 5, with frames 23 and 35,
// while slot 6 is stud 6, with frames 24 and 36.
constexpr int StudOf(int slot) { return slot < LeftSlots ? LeftSlots - 1 - slot : slot; }

constexpr TextLook LookOf(int slot) {
    return {Font::Small, slot < LeftSlots ? Align::Right : Align::Left, NoHalo, FigureColour};
}

}  // namespace

// `minus` and `plus` are built from the member `sprite`, which is declared before them; the
// parameter is already moved from.
TraitDial::TraitDial(Ecran& owner, SpritePtr commands, int most)
    : screen(owner),
      sprite(std::move(commands)),
      highest(most),
      minus(AddCommand(screen, sprite, Command::Minus, UiText(TxtItemPrevious))),
      plus(AddCommand(screen, sprite, Command::Plus, UiText(TxtItemNext))) {
    ShowSteppers();
}

void TraitDial::Label(int slot, std::string_view name) {
    const SlotPlace& place = Places[slot];
    screen.AddText(name, place.label, LookOf(slot));
    // Starts at "0" whatever the value, so a slot is labelled before SetValue is called on it.
    figures[slot] = screen.AddText("0", {place.label.x, place.figureY}, LookOf(slot));
}

// Takes the value as it is, without holding it to the range.
void TraitDial::SetValue(int slot, int value) {
    values[slot] = value;
    screen.SetText(figures[slot], Format("%d", value));
    ShowSteppers();
}

void TraitDial::SetStuds(int mask) {
    for (int slot = 0; slot < Slots; ++slot) {
        screen.RemoveWidget(studs[slot]);
        const int stud = StudOf(slot);
        const ButtonStates frames = {FirstIdleStud + stud, FirstLitStud + stud, FirstLitStud + stud};
        if (mask >> stud & 1) studs[slot] = screen.AddImageButton(sprite, frames, Places[slot].stud);
    }
    // The selected slot may have lost its stud. This also gives the new studs and the figures
    // their unselected look.
    Select(std::nullopt);
}

void TraitDial::FollowSelection() {
    if (screen.lastMessage != platform::MsgLeftDown) return;
    for (int slot = 0; slot < Slots; ++slot) {
        if (screen.Clicked(studs[slot])) return Select(slot);
    }
    // A press on minus or plus keeps the selection, or there would be nothing left to step.
    if (!screen.IsUnderCursor(minus) && !screen.IsUnderCursor(plus)) Select(std::nullopt);
}

void TraitDial::Select(std::optional<int> slot) {
    selected = slot;
    for (int other = 0; other < Slots; ++other) {
        // With no selection the comparison is false for each slot, so all go back to plain.
        screen.SetSelected(studs[other], other == slot);
        screen.SetTextColour(figures[other], other == slot ? OwnColour : FigureColour);
    }
    ShowSteppers();
}

void TraitDial::ShowSteppers() {
    // At 0 only plus shows, at the highest only minus, and without a selection neither.
    screen.SetVisible(minus, selected && values[*selected] > 0);
    screen.SetVisible(plus, selected && values[*selected] < highest);
}

std::optional<TraitDial::Step> TraitDial::StepUnderCursor() const {
    if (!selected) return std::nullopt;
    if (screen.IsUnderCursor(plus) && values[*selected] < highest) return Step{*selected, 1};
    if (screen.IsUnderCursor(minus) && values[*selected] > 0) return Step{*selected, -1};
    return std::nullopt;
}

}  // namespace vanteris
