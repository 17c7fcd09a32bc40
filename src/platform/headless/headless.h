#pragma once

// The machine that tests and the driver run on, and their controls over it. Its clock is virtual: it moves
// with each presented frame, with `Sleep`, and a little with each reading and each look at an empty queue,
// so that every wait ends and every run repeats exactly. It belongs to one thread.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"
#include "platform/system.h"

namespace vanteris::platform::headless {

constexpr std::uint32_t FrameMilliseconds = 16;

struct Box {
    std::string caption;
    std::string text;
    BoxKind kind = BoxKind::Information;
    std::vector<std::string> buttons;
};

struct MachineState {
    // Set by the test.
    bool hasDisplay = true;
    bool hasSoundDevice = true;
    bool captureSound = false;
    std::uint32_t calendarTime = 1;
    std::deque<BoxAnswer> answers;  // for Retry/Cancel boxes, which are cancelled once it is empty
    std::function<void(const Box&)> onBox;
    // The user's turn to act: after each frame, and once a second while the game polls without drawing.
    std::function<void()> onFrame;

    // Left by the game.
    bool windowOpen = false;
    bool fullScreen = false;
    bool cursorVisible = true;
    std::string caption;
    std::vector<std::uint16_t> picture;  // the last one presented
    int frames = 0;
    int beeps = 0;
    std::vector<Box> boxes;
    std::vector<std::string> webPages;
    std::vector<std::int16_t> sound;
};

MachineState& Machine();
// A new machine: no window, no sound, nothing queued or logged, and the clock at `ticks`.
void Reset(std::uint32_t ticks = 0);

// What a user's gestures put in the queue.
void MoveMouse(int x, int y);
void Click(int x, int y);
void RightClick(int x, int y);
void DoubleClick(int x, int y);
// The left button, held.
void Press(int x, int y);
void Drag(int x, int y);
void Release(int x, int y);
// Windows-1252. Letters, digits and spaces come after their key's message.
void Type(std::string_view text);
// The game has emptied the queue. Unlike `MessageWaiting`, this takes no time and calls no `onFrame`.
bool InputTaken();

}  // namespace vanteris::platform::headless
