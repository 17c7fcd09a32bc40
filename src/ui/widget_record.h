#pragma once

// The inside of a widget, for `WidgetTable` alone.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/blend.h"
#include "engine/sprite.h"
#include "ui/widget_table.h"

namespace vanteris {

struct AreaData {
    int width = 0;
    int height = 0;
};

// A plain text or image uses the normal state only.
struct TextData {
    std::string text;
    TextButtonLook look;
    bool selected = false;
};

struct WrappedTextData {
    std::vector<std::string> lines;
    int lineStep = 0;
    TextLook look;
};

struct SpriteFrameRef {
    SpritePtr sprite;
    int frame = 0;
};

struct ImageData {
    SpriteFrameRef normal;
    SpriteFrameRef hover;
    SpriteFrameRef pressed;
    int shade = 0;
    bool selected = false;
};

struct GaugeData {
    int value = 0;
    int maximum = 0;
    Rgb colour;
    std::optional<AreaData> bar;  // the size of a bare bar; a gauge has the gauge sprite's
};

struct DoubleGaugeData {
    int value = 0;
    int maximum = 1;
    int second = 0;
};

struct GroupData {
    struct Child {
        WidgetId id;
        int subId = RoleNone;
    };

    std::vector<Child> children;
    AreaData inner;  // a scroll frame's; other groups have no size
};

struct Widget {
    std::variant<AreaData, TextData, WrappedTextData, ImageData, GaugeData, DoubleGaugeData, GroupData> data;
    Point at;
    bool button = false;  // has a hover look, and takes events before other kinds
    std::optional<Rect> fixedClip;

    WidgetId id;
    std::string helpText;
    int clickSound = NoClickSound;
    bool interactive = true;
    bool disabled = false;

    // Kept up to date by `Measure`. Empty for a widget with nothing to show, or that its clip hides.
    Rect extentRect;  // all it can cover
    Rect drawnRect;   // the part of that within its clip and the screen
    Rect hitRect;     // where it reacts, within the same

    bool dirty = false;
    bool underCursor = false;
    bool touched = false;  // by the cursor's picture, at the last hit test
    int event = 0;

    bool TakesInput() const { return interactive && !disabled; }

    void Measure();
    // Has what it covers now restored, and itself drawn, in the next frame.
    void Invalidate();
    void Draw(bool hovered, bool buttonHeld) const;
};

inline bool IsEmpty(const Rect& rect) { return rect.w <= 0 || rect.h <= 0; }
bool SharePixels(const Rect& a, const Rect& b);

template <class Data>
const Data* WidgetTable::DataOf(WidgetId id) const {
    const Widget* widget = FindWidget(id);
    return widget ? std::get_if<Data>(&widget->data) : nullptr;
}

}  // namespace vanteris
