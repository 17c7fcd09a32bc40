#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "ui/widgets.h"

namespace vanteris {

class Ecran;

// The log of a conversation, and the line being typed.
class ChatPanel {
public:
    enum Speaker { Player, Other };

    explicit ChatPanel(Ecran& owner) : screen(owner) {}

    // Until then the log only collects.
    void Show();
    // A long text takes several lines, and the oldest lines give way.
    void AddChatLine(std::string_view text, Speaker speaker);
    // Edits the line. Enter empties it and gives what it held, if anything.
    std::optional<std::string> Type(char character);
    void BlinkCaret();

private:
    static constexpr std::size_t LogLines = 20;

    struct Line {
        std::string text;
        Speaker speaker;
    };

    void ShowTexts();

    Ecran& screen;
    std::deque<Line> log;
    std::string typed;
    bool caret = true;
    std::array<WidgetId, LogLines> logWidgets;
    WidgetId input;
};

}  // namespace vanteris
