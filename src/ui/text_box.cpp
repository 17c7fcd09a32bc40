/*
 * Shows texts in a framed, scrolling column and reports what the player does with it. Both Setup
 * methods clear the box, add the texts and only then enclose them, since the frame takes in the
 * lines that exist at that moment. After that, Update is meant to run once a frame and returns one
 * event at most.
 */
#include "ui/text_box.h"

#include "ui/ecran.h"
#include "ui/fonts.h"

namespace vanteris {
namespace {

constexpr Point PresetMargin = {18, 14};
// Scrolling down needs at least 6 hidden pixels, so the arrow must not stay up for a remainder of
// 1 to 5.
constexpr int DownArrowSlack = 6;
constexpr Rgb PlateColour = {128, 128, 128};

struct PresetSize {
    int width;
    int frameHeight;   // 0 for that of the text
    int scrollHeight;  // the text scrolls only when it is higher
};

constexpr PresetSize SizeOf(BoxPreset preset) {
    switch (preset) {
        case BoxPreset::Plate: return {270, 85, 121};
        case BoxPreset::Tall: return {217, 275, 275};
        case BoxPreset::Subtitle: return {430, 0, 500};
        default: return {262, 103, 103};
    }
}

}  // namespace

std::string FittedToBox(std::string_view name, BoxPreset preset) {
    // A line ends where its width is reached; the name leaves room on it for the marks after it.
    const Font font = BoxTextLook().font;
    // For Tall, 217 - 1 leaves 216 pixels, less the width of the two marks.
    return FittedText(name, SizeOf(preset).width - 1 - TextWidth(".,", font), font);
}

TextBox::TextBox(Ecran& owner, Use use)
    : screen(owner), selectable(use == Selectable), column(owner, DownArrowSlack) {}

void TextBox::SetupPreset(Point corner, std::span<const std::string> texts, BoxPreset preset, Align align) {
    Clear();
    if (preset == BoxPreset::Plate) {
        plate = screen.AddBar({corner.x + 4, corner.y + 4, 298, 113}, 0, 100, PlateColour);
    }
    const Point top = corner + PresetMargin;
    const PresetSize size = SizeOf(preset);
    AddLines(top, size.width, texts, align);
    // Known only after the lines are added: a Subtitle with 60 pixels of text gets a frame 60 high
    // and, being under 500, does not scroll.
    const int frameHeight = size.frameHeight > 0 ? size.frameHeight : column.ContentHeight();
    column.Enclose({top.x, top.y, size.width, frameHeight}, size.scrollHeight);
}

void TextBox::SetupRect(const Rect& inner, std::span<const std::string> texts, Align align) {
    Clear();
    AddLines({inner.x, inner.y}, inner.w, texts, align);
    column.Enclose(inner, inner.h);
}

void TextBox::AddLines(Point top, int width, std::span<const std::string> texts, Align align) {
    // Moves the anchor to the middle or right edge: with x 100 and width 262, it becomes 231 or
    // 362.
    if (align == Align::Centre) top.x += width / 2;
    if (align == Align::Right) top.x += width;
    for (const std::string& text : texts) {
        screen.SetInteractive(column.AddLine(text, top, width, align), selectable);
    }
}

void TextBox::Clear() {
    column.Clear();
    screen.RemoveWidget(plate);
}

// The order sets the priority: a press on an arrow scrolls and never also chooses or dismisses. A
// right press dismisses either sort of box, while a left press chooses a line in a selectable one
// and otherwise dismisses only inside the frame.
BoxEvent TextBox::Update() {
    if (column.Empty()) return {};
    if (column.Update()) return {BoxEvent::Scrolled};
    if (screen.lastMessage == platform::MsgRightDown) return {BoxEvent::Dismissed};
    if (selectable) {
        const int line = column.ClickedLine();
        return line >= 0 ? BoxEvent{BoxEvent::Chosen, line} : BoxEvent{};
    }
    const bool clicked = screen.lastMessage == platform::MsgLeftDown && column.IsUnderCursor(RoleFrameFill);
    return {clicked ? BoxEvent::Dismissed : BoxEvent::None};
}

}  // namespace vanteris
