#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/period.h"
#include "ui/text_box.h"

namespace vanteris {

struct Action;

// The widgets with which the player chooses the moves of a step, into `aActionsCombat` and out of
// `iFluxCombat`. Both gods must exist whenever it is called, and it must not outlive its screen.
class CombatConsole {
public:
    enum class Choice { Pending, Made, NeedsPicker };

    explicit CombatConsole(Ecran& owner);

    // Opens a step, or takes it up again after the power picker.
    Choice BeginStep();
    // After a poll that found something.
    Choice TakeInput();
    // The part of that which also serves while the other player is awaited.
    void ShowHelp();
    // Once a frame, after the poll.
    void Update();

    // Takes away all but the list of moves, and shows a line in place of the moves left.
    void EndStep(std::string_view status);
    void ShowReserve();

private:
    enum Button { Attack, Defence, Retreat, Surrender, Powers, ButtonCount };

    void ChargePickedMove();
    Choice Add(const Action& move);
    Choice ListChosenActions();
    Choice AskPicker();
    void ShowInsight();
    void ShowObject(int steps);
    Choice UseObject();

    Ecran& screen;
    std::array<WidgetId, ButtonCount> buttons;
    WidgetId gauge;
    WidgetId movesLeft;
    std::vector<WidgetId> moves;
    WidgetId object;
    WidgetId previousObject;
    WidgetId nextObject;
    WidgetId note;
    Period noteTime;
    TextBox insight;
};

}  // namespace vanteris
