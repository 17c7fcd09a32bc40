/*
 * Plays the script from within the game's own frames. Drive installs the hooks and runs the game;
 * OnFrame then offers the front command its step, again at each frame until it is done. Meanwhile
 * OnScreen records the screens, and OnBox and OnMissingData fail the command unless the script
 * allows the report. Whichever function reaches a verdict ends the process.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "base/text.h"
#include "base/warnings.h"
#include "drive/values.h"
#include "platform/headless/headless.h"
#include "ui/observer.h"

namespace vanteris::drive {
namespace {

namespace headless = platform::headless;

// The game's hooks are plain functions, so there is one run to a process.
Script remaining;
Run run;
// Set when the front command is first tried and reset when it is removed, so `elapsed` begins at 0
// for each.
std::optional<std::uint32_t> commandStart;

[[noreturn]] void FailCommand(std::string_view reason) {
    if (remaining.commands.empty()) Fail(reason);
    const Command& command = remaining.commands.front();
    Fail(Format("line %d (%s): %s", command.line, command.text, reason));
}

void FailUnlessAllowed(std::string_view gameText) {
    const std::string report = ToUtf8(gameText);
    if (!IsAllowed(report)) FailCommand(report);
}

// Plays commands up to the first that has to wait for the game.
void PlayCommands() {
    // The loop goes on only past a finished step. One that returns false stays at the front for
    // the next frame.
    for (; !remaining.commands.empty(); remaining.commands.pop_front(), commandStart.reset()) {
        const std::uint32_t now = platform::Ticks();
        if (!commandStart) commandStart = now;
        run.elapsed = now - *commandStart;
        try {
            if (!remaining.commands.front().step(run)) return;
        } catch (const std::runtime_error& failure) {
            FailCommand(failure.what());
        }
    }
}

void OnFrame() {
    WatchResults();
    // A command that keeps the game busy for long, as `resolve` does, is offered frames of its own.
    static bool playing = false;
    // Still true when a step has caused this frame, which then must not play the script again.
    if (std::exchange(playing, true)) return;
    static std::clock_t frameStart = std::clock();
    SlowestFrame =
        std::max(SlowestFrame, 1000.0 * static_cast<double>(std::clock() - frameStart) / CLOCKS_PER_SEC);
    PlayCommands();
    // Started anew after the commands, so their own time is not charged to the game.
    frameStart = std::clock();
    playing = false;
    if (remaining.commands.empty()) std::exit(EXIT_SUCCESS);
}

void OnScreen(int screen) {
    ++run.visits;
    // `visits` counts every entry, the list only a change: entering 4, 4, 7 gives three visits and
    // the list 4, 7.
    if (std::exchange(run.screen, screen) == screen) return;
    run.screensEntered.push_back(screen);
    std::printf("screen %d\n", screen);
    // `crash` would otherwise lose the lines still in the buffer.
    std::fflush(stdout);
}

void OnBox(const headless::Box& box) { FailUnlessAllowed(Format("box \"%s\": %s", box.caption, box.text)); }

void OnMissingData(std::string_view what) { FailUnlessAllowed(Format("missing %s", what)); }

}  // namespace

bool IsAllowed(std::string_view report) {
    const auto covers = [&](const std::string& allowed) { return report.find(allowed) != std::string::npos; };
    return std::ranges::any_of(remaining.allowed, covers);
}

void Drive(Script script, std::uint32_t seed, const std::function<int()>& game) {
    remaining = std::move(script);
    run.peers = remaining.peers;
    run.random.seed(seed);
    headless::Machine().calendarTime = seed;
    headless::Machine().onFrame = OnFrame;
    headless::Machine().onBox = OnBox;
    ScreenEnteredHook = OnScreen;
    MissingDataHook = OnMissingData;

    const int code = game();
    if (code != EXIT_SUCCESS) FailCommand(Format("the game ended with code %d", code));
    run.ended = true;
    // One last round with no frame to follow: steps that are content with an ended game finish,
    // and any other fails.
    PlayCommands();
    if (!remaining.commands.empty()) FailCommand("the game has ended");
    std::puts("game ended");
    std::exit(EXIT_SUCCESS);
}

void Fail(std::string_view reason) {
    std::string line(reason);
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    std::fprintf(stderr, "vanteris-drive: %s\n", line.c_str());
    std::exit(EXIT_FAILURE);
}

}  // namespace vanteris::drive
