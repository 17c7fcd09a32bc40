#pragma once

#include <span>
#include <string_view>

#include "drive/script.h"

namespace vanteris::drive {

// The rest of a command's line. Each reader throws `Failure` when its argument is not there.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(text) {}

    int Number();
    std::string Word();
    // All that is left, blanks included.
    std::string Text();
    bool Empty() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

struct CommandKind {
    std::string_view name;  // one word or several
    Step (*make)(Arguments& arguments);
};

// Input and waiting.
std::span<const CommandKind> CommandKinds();
// Short cuts into the game, and questions about its state. They are matched first.
std::span<const CommandKind> GameCommandKinds();

// Done once the game has taken all of the gesture's input and drawn a frame.
Step Input(std::function<void()> gesture);
// False, until the command has waited too long: it then fails with the complaint.
bool KeepWaiting(const Run& run, std::string_view complaint);

}  // namespace vanteris::drive
