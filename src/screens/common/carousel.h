#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/ecran.h"
#include "ui/ui_strings.h"

namespace vanteris {

// The round buttons under the window, from left to right.
enum class Command { Previous, Next, Cancel, Accept, Minus, Plus };

SpritePtr LoadCommandSprite();
WidgetId AddCommand(Ecran& screen, const SpritePtr& sprite, Command command, std::string_view help = {});
// "Cost : 200".
std::string CostText(int cost);

// The instrument on which things are chosen: one at a time shows in its window, above two arrows, the buttons
// to accept and to cancel, and the god's reserve.
class Carousel : public Ecran {
protected:
    struct Offer {
        int count = 1;
        bool wraps = false;
        bool cancellable = true;
        std::uint32_t repeat = 0;  // how often a held arrow steps; 0 for never
        std::optional<UiString> title = {};
        std::string_view narration = {};
    };

    static constexpr Rect Window = {236, 126, 170, 249};

    // Shows the empty instrument, on which the screen may then put widgets of its own. False when its picture
    // is missing.
    bool Mount();
    // Runs until the player accepts an entry, counted from 0, or leaves. `show` presents each in turn.
    // Every widget is gone afterwards.
    std::optional<int> Browse(const Offer& offer, const std::function<void(int entry)>& show);

    // An opaque picture of the window's size.
    void ShowPicture(std::string_view file);
    void ShowObject(int number);
    void ShowCost(int cost);

    void OnEscape() override { Leave(); }
    void OnEvent() override;
    void OnFrame() override;
    // With each repeat of a press that is not on an arrow.
    virtual void OnOtherPress() {}

    const SpritePtr commands = LoadCommandSprite();
    WidgetId accept;
    WidgetId cancel;

private:
    void FrameWindow();
    void TurnTo(int entry);

    const SpritePtr windowFrame = LoadSprite("INTER\\mank.spr");
    Offer offered;
    std::function<void(int)> present;
    int shown = 0;
    bool accepted = false;
    Period repeat{0};
    WidgetId previous;
    WidgetId next;
    WidgetId costLine;
};

}  // namespace vanteris
