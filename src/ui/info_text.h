#pragma once

#include <memory>
#include <string_view>

#include "engine/display.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;

// A narration, spoken and shown on a panel as the options allow, while the screen goes on.
class InfoText {
public:
    explicit InfoText(Ecran& owner) : screen(owner) {}

    void ShowInfoText(std::string_view messageId, bool speak = true);
    // Redraws the screen without the panel, if there is one; `restore` also brings back the background it had
    // when the panel was shown.
    void HideInfoText(bool restore = false);

private:
    void RemovePanel();

    Ecran& screen;
    WidgetId panel;
    WidgetId text;
    std::unique_ptr<ScreenBuffer> savedBackground;
};

}  // namespace vanteris
