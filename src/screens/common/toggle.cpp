/*
 * Joins two text buttons into one choice, whose state is kept nowhere but in the buttons' selected
 * flags. `Pressed` reads the clicks of the last poll, moves the selection through `Select` and
 * returns the new state.
 */
#include "screens/common/toggle.h"

#include "screens/common/look.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {

Toggle::Toggle(Ecran& owner, const Layout& layout, bool on) : screen(owner) {
    const TextButtonLook look = {Font::Medium, layout.align, {NoHalo, NarrowHalo, NarrowHalo}, ChoiceColours};
    onButton = screen.AddTextButton(UiText(layout.onText), layout.onAt, look);
    offButton = screen.AddTextButton(UiText(layout.offText), layout.offAt, look);
    Select(on);
}

std::optional<bool> Toggle::Pressed() {
    // A press on the button already selected returns its value too, though nothing changes.
    if (!screen.Clicked(onButton) && !screen.Clicked(offButton)) return std::nullopt;
    Select(screen.Clicked(onButton));
    return IsOn();
}

bool Toggle::IsOn() const { return screen.IsSelected(onButton); }

void Toggle::Select(std::optional<bool> on) {
    // An empty optional equals neither true nor false, so both buttons then lose their selection.
    screen.SetSelected(onButton, on == true);
    screen.SetSelected(offButton, on == false);
}

void Toggle::SetLevel(int level) {
    for (const WidgetId button : {onButton, offButton})
        screen.SetTextColours(button, {level, level, OwnColour});
}

void Toggle::SetInteractive(bool interactive) {
    for (const WidgetId button : {onButton, offButton}) screen.SetInteractive(button, interactive);
}

}  // namespace vanteris
