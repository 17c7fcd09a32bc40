#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vanteris::drive {

// Its text is the one line that the driver prints.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the commands know of the run.
struct Run {
    std::optional<int> screen;
    int visits = 0;                  // to any screen, the same one again included
    std::deque<int> screensEntered;  // since the last input, less those already awaited
    std::uint32_t elapsed = 0;       // milliseconds since the current command began
    bool ended = false;              // the game has returned
    std::string peers;               // the folder shared with the other players' drivers, if there are any
    std::mt19937 random;             // the driver's own: the game's draws stay as they are
};

// Called once a frame until it answers true, and once more if the game ends meanwhile. May throw `Failure`.
using Step = std::function<bool(Run& run)>;

struct Command {
    int line = 0;
    std::string text;
    Step step;
};

struct Script {
    std::deque<Command> commands;
    // A box, or a report of missing data, fails the run unless it contains one of these.
    std::vector<std::string> allowed;
    std::string peers;  // for `Run`
};

// Gives the text of a file that a script names in `include`, or throws `Failure`.
using Includer = std::function<std::string(std::string_view name)>;

// UTF-8, one command a line; a line that starts with '#' is a comment, and `include NAME` stands for the
// lines of that file. Throws `Failure`.
Script ParseScript(std::string_view text, const Includer& include = {});

}  // namespace vanteris::drive
