/*
 * Shows a list of powers through eight fixed rows and reports which power is hovered or pressed.
 * The scrolling list converts a row into an index of the offer, so the filling, hovering and
 * choosing go through the same conversion and agree on what a row holds. A choice is remembered by
 * its row, which the fade out then keeps in gold. The fades disable the rows, and only the fade in
 * enables them again.
 */
#include "screens/flow/power_menu.h"

#include "screens/common/fade.h"
#include "screens/common/look.h"
#include "state/pouvoir.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point TitleAt = {320, 50};
constexpr Point FirstRowAt = {320, 240};
constexpr int RowStep = 25;
constexpr Point UpAt = {520, 215};
constexpr Point DownAt = {520, 445};

constexpr ButtonStates RowColours = {WhiteGlow, OwnColour, OwnColour};
constexpr std::uint32_t FadePeriod = 50;

}  // namespace

PowerMenu::PowerMenu(Ecran& owner, UiString heading, Powers powers)
    : screen(owner), list(owner, {Rows, UpAt, DownAt}), title(owner, UiText(heading), TitleAt, Font::Medium) {
    for (int row = 0; row < Rows; ++row)
        rows[row] = screen.AddTextButton("", FirstRowAt + Point{0, RowStep * row}, {.colours = RowColours});
    // Comes after the loop, because Replace writes the names into the rows and these must exist.
    Replace(std::move(powers));
}

// The screen outlives the menu, so the title and rows added to it are taken away here.
PowerMenu::~PowerMenu() {
    title.Remove();
    for (WidgetId& row : rows) screen.RemoveWidget(row);
}

// The count and the names both come from `offer`, so it is replaced first. The input is reset
// last, so that a press made on the old list does not choose from the new one.
void PowerMenu::Replace(Powers powers) {
    offer = std::move(powers);
    list.SetCount(static_cast<int>(offer.size()));
    Fill();
    screen.ResetInput();
}

void PowerMenu::Fill() {
    for (int row = 0; row < Rows; ++row) {
        const std::optional<int> entry = list.EntryOf(row);
        // A row past the end of the offer is blanked, or it would keep the name of a former power:
        // with five powers, three rows are empty.
        screen.SetText(rows[row], entry ? std::string_view(offer[*entry]->szNom) : "");
    }
}

// The rows stop being interactive during a fade, so that hovering does not replace the colour of
// the level.
void PowerMenu::SetLevel(int level) {
    for (const WidgetId row : rows) {
        screen.SetInteractive(row, false);
        screen.SetTextColour(row, row == chosenRow ? GoldTint | level : level);
    }
    title.SetColour(HalfLevel(level));
    list.SetShade(HalfLevel(level));
}

// Only the names rise out of the dark; the title and the arrows come with the choice.
bool PowerMenu::FadeIn() {
    title.SetVisible(false);
    list.Freeze(true);
    // The result is kept and returned at the end, so the menu gets its resting look and working
    // rows even when the fade was cut short.
    const bool whole = Fade(screen, FadeWay::In, FadePeriod, [this](int level) { SetLevel(level); });
    for (const WidgetId row : rows) {
        screen.SetInteractive(row, true);
        screen.SetTextColours(row, RowColours);
    }
    title.SetColour(HalfGlow);
    title.SetVisible(true);
    list.Freeze(false);
    list.SetShade(HalfGlow);
    screen.ResetInput();
    return whole;
}

// `alongside` receives the same level as the menu at each step, so both darken together. The rows
// remain disabled afterwards.
void PowerMenu::FadeOut(const std::function<void(int)>& alongside) {
    Fade(screen, FadeWay::Out, FadePeriod, [&](int level) {
        SetLevel(level);
        alongside(level);
    });
}

void PowerMenu::Scroll() {
    // The names are written again only when the list has moved.
    if (list.Update()) Fill();
}

const Pouvoir* PowerMenu::Hovered() const {
    for (int row = 0; row < Rows; ++row) {
        const std::optional<int> entry = list.EntryOf(row);
        // Blank rows have no entry and are passed over, so a cursor on one of them gives null.
        if (entry && screen.IsUnderCursor(rows[row])) return offer[*entry];
    }
    return nullptr;
}

const Pouvoir* PowerMenu::Chosen() {
    for (int row = 0; row < Rows; ++row) {
        const std::optional<int> entry = list.EntryOf(row);
        if (!entry || !screen.Clicked(rows[row])) continue;
        // Keeps the widget and not the entry, since SetLevel compares widgets to find the row to
        // tint.
        chosenRow = rows[row];
        return offer[*entry];
    }
    return nullptr;
}

}  // namespace vanteris
