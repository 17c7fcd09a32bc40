#pragma once

// The base of the two screens that lead into a network game: one page after another, each a small loop.

#include <initializer_list>
#include <string>
#include <string_view>

#include "screens/common/look.h"
#include "ui/ecran.h"
#include "ui/ui_strings.h"

namespace vanteris {

class PagedScreen : public Ecran {
protected:
    struct Button {
        UiString text;
        Point at;
    };
    struct Field {
        UiString label;
        Point labelAt;
        Point at;
        int size;
        Echo echo = Echo::Plain;
    };

    static constexpr Point CancelAt = {320, 420};
    static constexpr int NameSize = 33;
    static constexpr TextLook ValueLook = CentredText(Font::Medium, WhiteGlow);

    // Lets go of any running game.
    PagedScreen();

    // Takes the last page's widgets away.
    void OpenPage(UiString title);
    WidgetId AddButton(const Button& button);
    WidgetId AddLabel(UiString text, Point at);
    // Cut with "..." where it is wider than `width`, or than the room that the picture leaves around `at`.
    WidgetId AddValue(std::string_view text, Point at, int width = 0);
    // The width of the widest text in that font that, centred at `at`, leaves the picture's art clear.
    static int RoomAt(Point at, Font font);

    // Draws and polls. False once the screen must end.
    bool NextFrame();
    // By its button or by Escape.
    bool Cancelled(WidgetId cancel) const;
    // Waits for one of these buttons. Escape gives `TxtCancel`, as does the screen's end.
    UiString Choose(std::initializer_list<Button> buttons);

    // Asks until the entry is acceptable, and leaves it on the page. False when the window is being closed.
    bool Fill(const Field& field, std::string& value, bool (*acceptable)(std::string_view) = nullptr);

    // For a client that waits: the game, and who it is there.
    void ShowSeat(std::string_view game);
    // Hangs up, and leaves for the main menu.
    void GiveUpSeat();

    // The wizard follows, without narration: the other players are waiting.
    void LeaveForWizard();
    static void SilenceNarration();
};

}  // namespace vanteris
