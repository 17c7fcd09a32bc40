#pragma once

// Each popup adds its widgets to the screen, runs a loop of its own until it is dismissed, and removes them.
// A message id is one of the message base, whose variables the caller sets first.

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/ui_strings.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;
struct DefRace;
struct Pouvoir;

// As a coordinate: centre the popup on that axis.
constexpr int Centred = -1'000'000'000;

// A width is held to 20..600, and a box that would not fit where it is asked is centred.
struct PopupPlace {
    int width = 400;
    int x = Centred;
    int y = Centred;
};

struct PopupManner {
    bool wait = true;  // otherwise it shows for one frame
    bool dim = true;   // the screen's widgets ignore the mouse meanwhile
};

// A text of any length, until a click on it, a right click or Escape.
void MessagePopup(Ecran& screen, std::string_view text, PopupPlace place = {}, PopupManner manner = {});
void MessagePopupById(Ecran& screen, std::string_view messageId, PopupPlace place = {});

// Help on buying a power, on using one, on a race, on an Ankh item and on a screen.
void ShowHelpHPA(Ecran& screen, const Pouvoir& power, PopupPlace place = {});
void ShowHelpHPU(Ecran& screen, const Pouvoir& power, PopupPlace place = {});
void ShowHelpHRA(Ecran& screen, const DefRace& race, PopupPlace place = {});
void ShowHelpHIC(Ecran& screen, int item, PopupPlace place = {});
void ShowHelpHEC(Ecran& screen, int screenNumber, PopupPlace place = {});

constexpr std::uint32_t NoTimeout = 0;

// A subtitle, until a click, a character or the timeout in milliseconds. Over an animation, the timeout only
// takes the text away, and the cursor is left hidden.
void MessageBoxTimed(Ecran& screen, std::string_view messageId, std::uint32_t timeout = NoTimeout,
                     std::string_view animation = {});

enum class Answer { First, Second };
// The player must answer; nothing comes back only when a network message makes the screen leave.
std::optional<Answer> AskChoice(Ecran& screen, std::string_view messageId, int firstText = TxtYes,
                                int secondText = TxtNo);

// Full screen, into the background. A click or any character but Escape skips it. The cursor is left hidden.
void PlayAnimationModal(Ecran& screen, std::string_view animation);

}  // namespace vanteris
