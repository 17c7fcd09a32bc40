#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/scroll_column.h"

namespace vanteris {

// The inner sizes of the usual boxes.
enum class BoxPreset {
    Dialogue = 1,  // 262 x 103
    Plate = 2,     // 270 x 85, on a grey plate
    Tall = 3,      // 217 x 275
    Subtitle = 4,  // 430 wide, and as high as its text
};

// A name as a line of such a box holds it whole with a mark or two after it: cut with "..." where it is
// wider, since the box would break it.
std::string FittedToBox(std::string_view name, BoxPreset preset = BoxPreset::Dialogue);

struct BoxEvent {
    enum Kind {
        None,
        Scrolled,
        Chosen,     // a left press on a line of a selectable box
        Dismissed,  // a left press on any other box, or a right press anywhere
    };
    Kind kind = None;
    int line = -1;  // when chosen
};

// Scrolling lines of wrapped text, to read or to choose from. It must not outlive its screen.
class TextBox {
public:
    enum Use { ToRead, Selectable };

    explicit TextBox(Ecran& owner, Use use = ToRead);
    ~TextBox() { Clear(); }

    // Each replaces what the box showed. The text starts 18 pixels right of `corner` and 14 below it.
    void SetupPreset(Point corner, std::span<const std::string> texts, BoxPreset preset = BoxPreset::Dialogue,
                     Align align = Align::Centre);
    void SetupPreset(Point corner, const std::string& text, BoxPreset preset = BoxPreset::Dialogue,
                     Align align = Align::Centre) {
        SetupPreset(corner, {&text, 1}, preset, align);
    }
    void SetupRect(const Rect& inner, std::span<const std::string> texts, Align align = Align::Left);
    void SetupRect(const Rect& inner, const std::string& text, Align align = Align::Left) {
        SetupRect(inner, {&text, 1}, align);
    }
    void Clear();

    // Once a frame, after the poll.
    BoxEvent Update();

private:
    void AddLines(Point top, int width, std::span<const std::string> texts, Align align);

    Ecran& screen;
    bool selectable;
    WidgetId plate;
    ScrollColumn column;
};

}  // namespace vanteris
