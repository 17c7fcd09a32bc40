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

std::span<const CommandKind> CommandKinds();

}  // namespace vanteris::drive
