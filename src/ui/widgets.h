#pragma once

// What screens say about their widgets: which one, where, and how it looks.

#include <algorithm>
#include <string_view>

#include "ui/fonts.h"

namespace vanteris {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

// Between a text and the picture's edges.
constexpr int PictureMargin = 10;

// The widest that a text drawn at `at` may be, growing as its alignment makes it, to keep clear of the
// picture's edges.
constexpr int RoomOnPicture(Point at, Align align) {
    switch (align) {
        case Align::Centre: return 2 * (std::min(at.x, ScreenWidth - at.x) - PictureMargin);
        case Align::Right: return at.x - PictureMargin;
        case Align::ScreenCentre: return ScreenWidth - 2 * PictureMargin;
        default: return ScreenWidth - at.x - PictureMargin;
    }
}

// Names a widget of one screen, and is never reused there. The default names none.
struct WidgetId {
    int number = -1;

    explicit operator bool() const { return number >= 0; }
    bool operator==(const WidgetId&) const = default;
};

// A frame, a style or a colour for each state of a button. An image button also shows `selected` while
// pressed.
struct ButtonStates {
    int normal = 0;
    int hover = 0;
    int selected = 0;
};

struct TextButtonLook {
    Font font = Font::Medium;
    Align align = Align::Centre;
    ButtonStates styles = {NoHalo, NarrowHalo, WideHalo};
    ButtonStates colours = {};
};

constexpr int NoClickSound = -1;

struct WidgetOptions {
    std::string_view help = {};  // the tooltip; the widget keeps a copy
    // Images: above 0, the sprite's shape brightens what lies under it by this level, if it is a glyph
    // sprite.
    int shade = 0;
    int clickSound = NoClickSound;
};

// A child's sub-id in its group is one of these, or else an item or line number.
enum GroupRole : int {
    RoleNone = -1,
    RoleAnkhButton = 513,
    RoleExpand = 514,
    RoleCollapse = 515,
    RoleArrowUp = 516,
    RoleArrowDown = 517,
    RoleArrowLeft = 518,
    RoleArrowRight = 519,
    RoleFrameFill = 520,
    RoleFrameTop = 521,
    RoleFrameBottom = 522,
    RoleFrameLeft = 523,
    RoleFrameRight = 524,
};

enum class ArrowPlace { Apart, Beside, Below };

struct ScrollFrameLook {
    bool horizontalArrows = false;
    bool verticalArrows = true;
    ArrowPlace arrows = ArrowPlace::Beside;
    bool framed = true;
};

}  // namespace vanteris
