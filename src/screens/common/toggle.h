#pragma once

#include <optional>

#include "ui/ui_strings.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;

// Two text buttons, for on and off, of which the one pressed last is selected.
class Toggle {
public:
    struct Layout {
        Point onAt;
        Point offAt;
        Align align = Align::Centre;
        int onText = TxtYes;
        int offText = TxtNo;
    };

    Toggle(Ecran& owner, const Layout& layout, bool on);

    // After a poll: follows a press on either button, and tells whether it was the one for on.
    std::optional<bool> Pressed();
    bool IsOn() const;
    // Nothing selects neither.
    void Select(std::optional<bool> on);
    // The brightness of a button that is not selected.
    void SetLevel(int level);
    void SetInteractive(bool interactive);

private:
    Ecran& screen;
    WidgetId onButton;
    WidgetId offButton;
};

}  // namespace vanteris
