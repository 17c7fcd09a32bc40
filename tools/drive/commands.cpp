/*
 * Turns the script's commands for input, waiting, peers and pictures into steps. A maker reads its
 * arguments at once and throws for a bad one; the step it returns is offered frame after frame
 * until it returns true. Gestures go through Input, and KeepWaiting sets a limit to the waiting of
 * the steps that call it. The run's `screensEntered` links them: input empties the list and `await
 * screen` takes from it.
 */
#include "drive/commands.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "base/text.h"
#include "common/png.h"
#include "drive/keys.h"
#include "drive/monkey.h"
#include "drive/values.h"
#include "platform/headless/headless.h"
#include "platform/window.h"

namespace vanteris::drive {
namespace {

namespace headless = platform::headless;

// How long the game may take, by its own clock, over anything that a script waits for.
constexpr std::uint32_t Patience = 180'000;

// Other processes take real time, so among them a frame of waiting lasts as long as the game believes.
void KeepPace(const Run& run) {
    if (!run.peers.empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(headless::FrameMilliseconds));
}

template <void (*Gesture)(int x, int y)>
Step Mouse(Arguments& arguments) {
    const int x = arguments.Number();
    const int y = arguments.Number();
    if (x >= platform::PictureWidth || y >= platform::PictureHeight) throw Failure("outside the picture");
    return Input([=] { Gesture(x, y); });
}

Step Key(Arguments& arguments) {
    const std::optional<int> key = KeyNamed(arguments.Text());
    if (!key) throw Failure("unknown key");
    // The space bar goes in as a typed character, the other keys as key messages.
    if (*key == platform::KeySpace) return Input([] { headless::Type(" "); });
    return Input([=] { platform::PostKey(*key); });
}

Step Type(Arguments& arguments) {
    const std::optional<std::string> text = platform::TryFromUtf8(arguments.Text());
    if (!text) throw Failure("the game has no code for one of these characters");
    return Input([=] { headless::Type(*text); });
}

Step Close(Arguments&) {
    return Input([] { platform::PostMessage({platform::MsgClose}); });
}

Step Wait(Arguments& arguments) {
    const std::uint32_t duration = arguments.Number();
    // Ends early with the game, since no frame follows that could bring `elapsed` further.
    return [=](Run& run) { return run.ended || run.elapsed >= duration; };
}

// A screen that came and went since the last input counts.
Step AwaitScreen(Arguments& arguments) {
    return [screen = arguments.Number()](Run& run) {
        // Entries up to the one found are used up, so that awaits follow the order of the visits:
        // with 3, 5, 3 entered, awaiting 5 leaves the last 3 for the next await.
        const auto entry = std::ranges::find(run.screensEntered, screen);
        if (entry == run.screensEntered.end()) return run.screen == screen || KeepWaiting(run, "not reached");
        run.screensEntered.erase(run.screensEntered.begin(), entry + 1);
        return true;
    };
}

Step AwaitExit(Arguments&) {
    return [](Run& run) { return run.ended || KeepWaiting(run, "the game still runs"); };
}

Step Shot(Arguments& arguments) {
    return [path = arguments.Text()](Run& run) {
        const auto& picture = headless::Machine().picture;
        if (picture.empty()) return KeepWaiting(run, "nothing is shown");
        if (!tools::WritePng(path, picture, platform::PictureWidth, platform::PictureHeight))
            throw Failure("the picture cannot be written");
        return true;
    };
}

Step Monkey(Arguments& arguments) {
    // `left` and `lastInput` live on in the step between frames. With a count of 2 it makes an
    // input, waits until that is taken, makes another, waits again and is then done.
    return [left = arguments.Number(), lastInput = std::uint32_t{0}](Run& run) mutable {
        if (run.ended) throw Failure("the game has ended");
        if (!headless::InputTaken()) {
            // Counted from the last input rather than the command's start, so that a long run of
            // the monkey does not use up its patience.
            if (run.elapsed - lastInput > Patience) throw Failure("the game no longer reads its input");
            return false;
        }
        if (left-- == 0) return true;
        lastInput = run.elapsed;
        run.screensEntered.clear();
        MakeRandomInput(run);
        return false;
    };
}

std::filesystem::path PeersFile(const Run& run, const std::string& name) {
    if (run.peers.empty()) throw Failure("the script names no folder of peers");
    return std::filesystem::path(run.peers) / name;
}

Step Signal(Arguments& arguments) {
    return [name = arguments.Word()](Run& run) {
        // An empty file is the whole signal; its existence is what AwaitSignal looks for.
        if (!std::ofstream(PeersFile(run, name))) throw Failure("the signal cannot be written");
        return true;
    };
}

// The peer that is awaited has its own patience, so this has none to lose.
Step AwaitSignal(Arguments& arguments) {
    return [name = arguments.Word()](Run& run) {
        if (std::filesystem::exists(PeersFile(run, name))) return true;
        KeepPace(run);
        return false;
    };
}

Step Share(Arguments& arguments) {
    return [name = arguments.Word()](Run& run) {
        if (!(std::ofstream(PeersFile(run, name)) << ReadValue(name)))
            throw Failure("the value cannot be written");
        return true;
    };
}

Step Match(Arguments& arguments) {
    return [name = arguments.Word()](Run& run) {
        std::string shared;
        // This does not wait, so the value has to be shared before; a signal can tell when.
        if (!std::getline(std::ifstream(PeersFile(run, name)), shared)) throw Failure("nothing was shared");
        const std::string value = ReadValue(name);
        if (value != shared) throw Failure(Format("it is %s, not %s", value, shared));
        return true;
    };
}

Step Crash(Arguments&) {
    // The process cannot catch this signal, so it ends at once, without destructors or flushed
    // buffers.
    return [](Run&) { return std::raise(SIGKILL) == 0; };
}

constexpr CommandKind Kinds[] = {
    {"move", Mouse<headless::MoveMouse>},
    {"click", Mouse<headless::Click>},
    {"rclick", Mouse<headless::RightClick>},
    {"dblclick", Mouse<headless::DoubleClick>},
    {"press", Mouse<headless::Press>},
    {"drag", Mouse<headless::Drag>},
    {"release", Mouse<headless::Release>},
    {"key", Key},
    {"type", Type},
    {"close", Close},
    {"wait", Wait},
    {"await screen", AwaitScreen},
    {"await exit", AwaitExit},
    {"signal", Signal},
    {"await signal", AwaitSignal},
    {"share", Share},
    {"match", Match},
    {"crash", Crash},
    {"shot", Shot},
    {"monkey", Monkey},
};

}  // namespace

// Meant as the last operand of `done || KeepWaiting(...)`: it returns false or throws, never true.
bool KeepWaiting(const Run& run, std::string_view complaint) {
    KeepPace(run);
    if (run.elapsed <= Patience) return false;
    const std::string where = run.screen ? Format("on screen %d", *run.screen) : "before any screen";
    throw Failure(Format("%s after %d s, %s", complaint, Patience / 1000, where));
}

Step Input(std::function<void()> gesture) {
    // The first call makes the gesture, and later calls wait until the game has taken it. If the
    // game ends in between, as after a click on its exit, the command counts as done; if it ended
    // before the gesture, it does not.
    return [gesture = std::move(gesture), made = false](Run& run) mutable {
        if (run.ended) return made;
        if (made) return headless::InputTaken() || KeepWaiting(run, "the input is still unread");
        made = true;
        // Emptied before the gesture, so that the screens it leads to count for a later `await
        // screen`.
        run.screensEntered.clear();
        gesture();
        return false;
    };
}

std::span<const CommandKind> CommandKinds() { return Kinds; }

}  // namespace vanteris::drive
