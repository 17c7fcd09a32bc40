/*
 * Works out where a widget lies and paints it, with one visitor over its data for each task.
 * Measure derives the rectangles that the hit test, Invalidate and Draw rely on, so it has to run
 * after any change of position, clip or data that affects them. Invalidate goes before such a
 * change, while `drawnRect` still names the old place. Draw holds the painting within `drawnRect`
 * by way of the global ClipRect, which it resets afterwards. Measure and the painter take the
 * widening of a double gauge from the same function, so what is drawn fits what was measured.
 */
#include "ui/widget_record.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/text.h"
#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "engine/primitives.h"
#include "engine/ui_sprites.h"

namespace vanteris {
namespace {

using State = int ButtonStates::*;

// Font and alignment are common to all states; the member pointer picks the style and colour of
// one.
TextLook LookIn(const TextButtonLook& look, State state) {
    return {look.font, look.align, look.styles.*state, look.colours.*state};
}

Rect FrameRect(const SpriteFrameRef& picture, Point at) {
    const SpriteFrame* frame = FindSpriteFrame(picture.sprite, picture.frame);
    // A frame that cannot be found gives an empty rectangle, so its widget covers nothing.
    return frame ? PlaceFrame(*frame, at.x, at.y) : Rect{};
}

// What each kind covers in its normal look, or in its hover look.
struct Measurer {
    Point at;
    bool hover;

    Rect operator()(const AreaData& area) const { return {at.x, at.y, area.width, area.height}; }
    Rect operator()(const GroupData& group) const { return (*this)(group.inner); }
    Rect operator()(const ImageData& image) const {
        return FrameRect(hover ? image.hover : image.normal, at);
    }
    Rect operator()(const DoubleGaugeData&) const { return FrameRect({BarSprite}, at); }
    Rect operator()(const GaugeData& gauge) const {
        return gauge.bar ? (*this)(*gauge.bar) : FrameRect({BarSprite}, at);
    }
    Rect operator()(const TextData& text) const {
        return TextRect(text.text, at.x, at.y,
                        LookIn(text.look, hover ? &ButtonStates::hover : &ButtonStates::normal));
    }
    // However they are aligned, the widest line spans the others.
    Rect operator()(const WrappedTextData& text) const {
        Rect widest;
        for (const std::string& line : text.lines) {
            const Rect rect = TextRect(line, at.x, at.y, text.look);
            if (rect.w > widest.w) widest = rect;
        }
        // The first line counts with its own height and each further one with a step: three lines,
        // 10 high with a step of 12, cover 34.
        widest.h += text.lineStep * (static_cast<int>(text.lines.size()) - 1);
        return widest;
    }
};

constexpr Point GaugeTrough = {16, 14};
constexpr int GaugeLength = 100;
constexpr int GaugeThickness = 6;
constexpr int GaugeCaptionY = 12;
constexpr TextLook GaugeCaption = {.align = Align::Centre, .colour = 20};
constexpr TextLook GaugeCaptionOutline = {.font = Font::Popup, .align = Align::Centre};
constexpr int OutlineRise = 2;  // its font has a lower baseline
constexpr int OutlineWidth = 2;
constexpr Rgb ReserveColour = {241, 174, 0};
constexpr Rgb ThresholdColour = {226, 0, 125};
constexpr int BarGlow = 10;

std::string CaptionOf(const DoubleGaugeData& gauge) { return Format("%d/%d", gauge.value, gauge.second); }

// The figures of a mighty god are wider than the gauge, which then grows by so much on either side.
int SpillOf(const DoubleGaugeData& gauge) {
    // The excess is shared between both sides. A caption 130 wide gives 15 on each, one of up to
    // 100 gives none, and past 200 the growth stops at 50.
    constexpr int MostSpill = GaugeLength / 2;
    return std::clamp((TextWidth(CaptionOf(gauge), Font::Small) - GaugeLength) / 2, 0, MostSpill);
}

// The pixels of `length` that a value fills.
int Filled(int value, int maximum, int length) {
    // Also keeps the division below from dividing by zero.
    if (maximum <= 0) return 0;
    // 50 of 200 over 100 pixels fills 25. A value above the maximum fills the whole length and a
    // negative one nothing. The product is taken in 64 bits, as it can outgrow an int.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{value} * length / maximum, 0, std::max(length, 0)));
}

// ClipRect holds left, right, top and bottom edges, not a position and a size.
void ClipTo(const Rect& rect) { ClipRect = {rect.x, rect.x + rect.w, rect.y, rect.y + rect.h}; }

void Fill(const Rect& rect, Rgb colour) {
    if (!IsEmpty(rect)) FillRect(BackBuffer, rect, colour);
}

// Source and target are both the back buffer, so this brightens whatever has been painted there so
// far.
void Glow(const Rect& rect) {
    const Rect part = Clipped(rect);
    if (!IsEmpty(part)) BlitImageBrightened(ImageOf(BackBuffer, part), BackBuffer, part.x, part.y, BarGlow);
}

struct Painter {
    const Widget& widget;
    bool hovered;
    bool buttonHeld;
    Point at = widget.at;

    void operator()(const AreaData&) const {}
    void operator()(const GroupData&) const {}

    void operator()(const TextData& text) const {
        // Selected goes before hover, so a selected text looks the same under the mouse.
        const State state = text.selected ? &ButtonStates::selected
                            : hovered     ? &ButtonStates::hover
                                          : &ButtonStates::normal;
        DrawFontText(text.text, at.x, at.y, LookIn(text.look, state));
    }

    void operator()(const WrappedTextData& text) const {
        TextLook look = text.look;
        if (hovered) look.colour = OwnColour;
        int y = at.y;
        for (const std::string& line : text.lines) {
            DrawFontText(line, at.x, y, look);
            y += text.lineStep;
        }
    }

    void operator()(const ImageData& image) const {
        // A selected image keeps its pressed look; others show it only while hovered with the
        // button held.
        const bool down = image.selected || (hovered && buttonHeld);
        const auto& [sprite, frame] = down ? image.pressed : hovered ? image.hover : image.normal;
        if (image.shade == 0) return DrawSpriteFrame(sprite, BackBuffer, at.x, at.y, frame);
        const int level = ClampLevel(image.shade);
        DrawSpriteBrightened(sprite, BackBuffer, at.x, at.y, frame, {level, level, level});
    }

    void operator()(const GaugeData& gauge) const {
        if (gauge.bar) return DrawBar(gauge);
        const Point trough = at + GaugeTrough;
        DrawSpriteFrame(BarSprite, BackBuffer, at.x, at.y, 0);
        Fill({trough.x, trough.y, Filled(gauge.value, gauge.maximum, GaugeLength), GaugeThickness},
             gauge.colour);
        DrawCaption(Format("%d", gauge.value));
    }

    void operator()(const DoubleGaugeData& gauge) const {
        const int spill = SpillOf(gauge);
        const Point trough = at + GaugeTrough;
        const auto fill = [&](int value, Rgb colour) {
            const int length = Filled(value, gauge.maximum, GaugeLength + 2 * spill);
            // One pixel shorter than the trough at top and bottom, and started further left by the
            // spill.
            Fill({trough.x - spill, trough.y + 1, length, GaugeThickness - 2}, colour);
        };
        DrawStretchedHousing(spill);
        fill(gauge.value, ReserveColour);
        // Painted over the first fill, from the same left end. With 80 and 30 of 100, the first 30
        // parts show ThresholdColour and those from 30 to 80 ReserveColour.
        fill(gauge.second, ThresholdColour);
        DrawCaption(CaptionOf(gauge));
    }

    // Its halves move apart, and its middle fills the gap.
    void DrawStretchedHousing(int spill) const {
        const Rect& whole = widget.drawnRect;
        const int middle = at.x + widget.extentRect.w / 2;
        // Draws the whole sprite moved by `shift`, but lets only the columns from `from` up to
        // `to` through.
        const auto piece = [&](int from, int to, int shift) {
            const Rect part = Intersection({from, whole.y, to - from, whole.h}, whole);
            if (IsEmpty(part)) return;
            ClipTo(part);
            DrawSpriteFrame(BarSprite, BackBuffer, at.x + shift, at.y, 0);
        };
        // With the middle at 100 and a spill of 15, the left half ends at 85, the unmoved sprite
        // fills 85 to 115, and the right half starts at 115. Without spill the middle piece is
        // empty and the halves join up.
        piece(whole.x, middle - spill, -spill);
        piece(middle - spill, middle + spill, 0);
        piece(middle + spill, whole.x + whole.w, spill);
        // Each piece has narrowed the clip, and the fills and the caption still have to be drawn
        // across the full width.
        ClipTo(whole);
    }

    void DrawBar(const GaugeData& gauge) const {
        Rect filled = widget.extentRect;
        filled.w = Filled(gauge.value, gauge.maximum, filled.w);
        // The order counts: the fill covers the first glow, so the filled part needs one of its
        // own.
        Glow(widget.extentRect);
        Fill(filled, gauge.colour);
        Glow(filled);
    }

    // The figure lies across the bright bar and brightens what it covers, so it needs dark ink under every
    // one of its pixels and two pixels of it around them.
    void DrawCaption(std::string_view text) const {
        const Point pen = {at.x + widget.extentRect.w / 2, at.y + GaugeCaptionY};
        for (int dy = -OutlineWidth; dy <= OutlineWidth; ++dy) {
            for (int dx = -OutlineWidth; dx <= OutlineWidth; ++dx) {
                // Drops just the four offsets of two both ways, which leaves 21 copies of the
                // text.
                if (std::abs(dx) + std::abs(dy) > OutlineWidth + 1) continue;  // round the corners
                DrawFontText(text, pen.x + dx, pen.y + dy - OutlineRise, GaugeCaptionOutline);
            }
        }
        DrawFontText(text, pen.x, pen.y, GaugeCaption);
    }
};

}  // namespace

// Touching edges do not count: columns 0 to 9 and 10 to 19 share none. An empty rectangle shares
// nothing with any other.
bool SharePixels(const Rect& a, const Rect& b) {
    return std::max(a.x, b.x) < std::min(a.x + a.w, b.x + b.w) &&
           std::max(a.y, b.y) < std::min(a.y + a.h, b.y + b.h);
}

void Widget::Measure() {
    const Rect normal = std::visit(Measurer{at, false}, data);
    // The hover look sets what a button can cover, while the area that reacts comes from the
    // normal look, so a button is measured twice.
    extentRect = button ? std::visit(Measurer{at, true}, data) : normal;

    const Rect window = Intersection(fixedClip.value_or(ScreenRect), ScreenRect);
    drawnRect = Intersection(extentRect, window);
    // A button without a hover picture is invisible, but still reacts.
    hitRect = Intersection(normal, fixedClip || IsEmpty(extentRect) ? window : drawnRect);
    if (const auto* gauge = std::get_if<DoubleGaugeData>(&data)) {
        const int spill = SpillOf(*gauge);
        // Only `drawnRect` grows. `extentRect` keeps the sprite's width, from which the painter
        // finds the middle.
        drawnRect = Intersection({normal.x - spill, normal.y, normal.w + 2 * spill, normal.h}, window);
    }
    // Groups and areas paint nothing but still react to the mouse, so this comes after `hitRect`
    // has been worked out.
    if (std::holds_alternative<GroupData>(data) || std::holds_alternative<AreaData>(data)) drawnRect = {};
}

void Widget::Invalidate() {
    // Only the first call in a frame records a place. If a widget moves twice before it is drawn,
    // the place in between was never painted and needs no restoring; PropagateDirty adds the final
    // one.
    if (!dirty && !IsEmpty(drawnRect)) AddDirtyRect(drawnRect);
    dirty = true;
}

void Widget::Draw(bool hovered, bool buttonHeld) const {
    if (IsEmpty(drawnRect)) return;
    ClipTo(drawnRect);
    // Only buttons have a hover look, so for other kinds the flag is dropped here.
    std::visit(Painter{*this, hovered && button, buttonHeld}, data);
    ClipRect = {};
}

}  // namespace vanteris
