#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/sprite.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;

// Twelve named figures around a carousel's window, six down each side. A stud on the dial selects one, which
// minus and plus then step. Its widgets go with the screen's others.
class TraitDial {
public:
    static constexpr int Slots = 12;

    // The values run from 0 to `most`.
    TraitDial(Ecran& owner, SpritePtr commands, int most);

    void Label(int slot, std::string_view name);
    int Value(int slot) const { return values[slot]; }
    void SetValue(int slot, int value);
    // A bit for each stud, clockwise from the lower left: studs 0 to 5 serve the slots 5 to 0. It drops the
    // selection.
    void SetStuds(int mask);

    // After each event.
    void FollowSelection();

    struct Step {
        int slot;
        int by;  // 1 or -1
    };
    // What a press would ask for now, within the range.
    std::optional<Step> StepUnderCursor() const;
    void Apply(Step step) { SetValue(step.slot, values[step.slot] + step.by); }

private:
    void Select(std::optional<int> slot);
    void ShowSteppers();

    Ecran& screen;
    SpritePtr sprite;
    int highest;
    std::optional<int> selected;
    std::array<int, Slots> values{};
    std::array<WidgetId, Slots> figures;
    std::array<WidgetId, Slots> studs;  // by slot
    WidgetId minus;
    WidgetId plus;
};

}  // namespace vanteris
