// The modal entry of one line of text.

#include <algorithm>

#include "base/pump.h"
#include "ui/ecran.h"
#include "ui/poll_hooks.h"

namespace vanteris {
namespace {

using namespace platform;

constexpr int LongestEntry = 250;
constexpr std::uint32_t CaretBlink = 500;
constexpr char Rejected = '\xFF';

// What is typed here names files and travels between quotes.
char CharFilter(char character) {
    constexpr std::string_view Refused = "!\"#$&'*,/:;<=>?@\\\x7F";
    const bool control = static_cast<unsigned char>(character) < ' ';
    return control || Refused.find(character) != Refused.npos ? Rejected : character;
}

// True at Enter.
bool Edit(std::string& text, std::size_t longest, const Message& message) {
    if (message.number == MsgKeyDown && message.first == KeyDelete) text.clear();
    if (message.number != MsgCharacter) return false;

    const char character = CharFilter(static_cast<char>(message.first));
    if (message.first == KeyEscape) text.clear();
    if (message.first == KeyBackspace && !text.empty()) text.pop_back();
    if (character != Rejected && text.size() < longest) text += character;
    return message.first == KeyEnter;
}

// An entry wider than its room shows its end, where the caret is, after "...".
std::string TailThatFits(const std::string& shown, int room, Font font) {
    constexpr std::string_view More = "...";
    if (TextWidth(shown, font) <= room) return shown;
    std::size_t start = 0;
    while (start < shown.size() && TextWidth(std::string(More) + shown.substr(start), font) > room) ++start;
    return std::string(More) + shown.substr(start);
}

}  // namespace

std::string Echoed(std::string_view text, Echo echo) {
    constexpr char Mask = '+';
    return echo == Echo::Masked ? std::string(text.size(), Mask) : std::string(text);
}

std::string Ecran::InputText(int size, Point at, std::string_view initial, const TextLook& look, Echo echo,
                             int width) {
    const auto longest = static_cast<std::size_t>(std::clamp(size - 1, 0, LongestEntry));
    // Copied, as it may be the text of a widget.
    std::string fallback(initial.substr(0, longest));
    std::string text = fallback;
    WidgetId line = AddText("", at, look);
    const int room =
        width > 0 ? std::min(width, RoomOnPicture(at, look.align)) : RoomOnPicture(at, look.align);
    ResetInput();
    HideMouseCursor();

    Period blink(CaretBlink);
    bool caret = true;
    for (bool entered = false; !entered;) {
        if (ServiceNetworkHook) ServiceNetworkHook();
        if (const std::optional<Message> message = TakeMessage()) {
            if (message->IsCloseRequest()) PendingClose = true;  // for the screen's next poll
            entered = Edit(text, longest, *message);
        }
        if (blink.Due()) caret = !caret;
        // Measured with the caret always, so that the shown part keeps still while it blinks.
        std::string shown = TailThatFits(Echoed(text, echo) + '_', room, look.font);
        if (!caret || entered) shown.back() = ' ';
        SetText(line, shown);
        Update();
        Draw();
    }
    RemoveWidget(line);
    ShowMouseCursor();

    text.erase(0, text.find_first_not_of(' '));
    if (!text.empty()) return text;
    std::ranges::transform(fallback, fallback.begin(), CharFilter);
    return fallback;
}

}  // namespace vanteris
