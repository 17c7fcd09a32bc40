/*
 * Keeps a chat log as lines already cut to width, together with the line being typed, and copies
 * both into text widgets. Whatever changes them, be it a message, a key or a blink of the caret,
 * ends in `ShowTexts`, which rewrites the widgets from the stored state.
 */
#include "screens/world/chat_panel.h"

#include <utility>

#include "net/chat.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

constexpr Rect LogFrame = {40, 40, 400, 320};
constexpr Point LogAt = {60, 50};
// Twenty rows from y 50 put the last at 335, inside the frame that ends at 360.
constexpr int LogStep = 15;
constexpr int LogWidth = ChatLogWidth;
constexpr Rect InputFrame = {40, 400, 560, 60};
constexpr Point InputAt = {60, 430};
constexpr int InputWidth = 520;

// Ink on parchment; the words of others are embossed.
constexpr TextLook LineLook = {.font = Font::Popup};
constexpr int OthersColour = 20;

// The line travels between double quotes.
bool CanBeTyped(char character) {
    // Without the cast, accented letters would be negative where `char` is signed, and be refused.
    return static_cast<unsigned char>(character) >= ' ' && character != '\x7F' && character != '"';
}

std::string_view FirstLineOf(std::string_view text) {
    if (LineWidthSmall(text) <= LogWidth) return text;
    // At least one character is taken, so the loop in `AddChatLine` always gets shorter text and
    // ends.
    std::size_t length = 1;
    while (LineWidthSmall(text.substr(0, length + 1)) < LogWidth) ++length;
    return text.substr(0, length);
}

}  // namespace

void ChatPanel::Show() {
    for (const Rect& frame : {LogFrame, InputFrame}) screen.AddScrollFrame(frame, {.verticalArrows = false});
    for (int row = 0; WidgetId & line : logWidgets)
        line = screen.AddText({}, LogAt + Point{0, LogStep * row++}, LineLook);
    input = screen.AddText({}, InputAt, LineLook);
    ShowTexts();
}

void ChatPanel::AddChatLine(std::string_view text, Speaker speaker) {
    while (!text.empty()) {
        log.push_back({std::string(FirstLineOf(text)), speaker});
        text.remove_prefix(log.back().text.size());
        if (log.size() > LogLines) log.pop_front();
    }
    ShowTexts();
}

std::optional<std::string> ChatPanel::Type(char character) {
    std::optional<std::string> entered;
    if (character == platform::KeyBackspace && !typed.empty()) typed.pop_back();
    if (character == platform::KeyEnter && !typed.empty()) entered = std::exchange(typed, {});
    // Measured before the character is added, so the last one may pass the limit.
    if (CanBeTyped(character) && LineWidthSmall(typed) < InputWidth) typed += character;
    ShowTexts();
    return entered;
}

void ChatPanel::BlinkCaret() {
    caret = !caret;
    ShowTexts();
}

void ChatPanel::ShowTexts() {
    for (std::size_t row = 0; row < log.size(); ++row) {
        screen.SetText(logWidgets[row], log[row].text);
        const bool own = log[row].speaker == Player;
        screen.SetTextColour(logWidgets[row], own ? OwnColour : OthersColour);
        screen.SetTextStyles(logWidgets[row], {own ? NoHalo : WithShadow});
    }
    screen.SetText(input, typed + (caret ? '_' : ' '));
}

}  // namespace vanteris
