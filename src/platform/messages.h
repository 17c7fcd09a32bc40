#pragma once

// The window's input queue. It belongs to the game's thread.

#include <optional>

namespace vanteris::platform {

// Plain enums: the screens keep message numbers, key codes and characters in the same integers.
enum MessageNumber : int {
    MsgNone = 0,
    MsgActivate = 6,  // first: active in the low word, minimised in the high word
    MsgClose = 16,
    MsgKeyDown = 256,        // first: the key
    MsgCharacter = 258,      // first: the Windows-1252 code, 0 to 255; it follows its key's message
    MsgSystemKeyDown = 260,  // first: the key, pressed with Alt
    MsgMouseMove = 512,      // from here on, first: the buttons held; second: x and y
    MsgLeftDown = 513,
    MsgLeftUp = 514,
    MsgLeftDoubleClick = 515,  // takes the place of the second press
    MsgRightDown = 516,
    MsgRightUp = 517,
    MsgRightDoubleClick = 518,
};

// The code of a letter or digit key is its capital's.
enum Key : int {
    KeyBackspace = 8,
    KeyTab = 9,
    KeyEnter = 13,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyDelete = 46,
    KeyPlus = 107,  // on the keypad
    KeyMinus = 109,
    KeyF1 = 112,
    KeyF2,
    KeyF3,
    KeyF4,
    KeyF5,
    KeyF6,
    KeyF7,
    KeyF8,
    KeyF9,
    KeyF10,
    KeyF11,
    KeyF12,
};

enum MouseButton : int { LeftButton = 1, RightButton = 2 };

struct Message {
    int number = MsgNone;
    int first = 0;
    int second = 0;

    bool IsMouse() const { return number >= MsgMouseMove && number <= MsgRightDoubleClick; }
    // The window's close button, or Alt+F4.
    bool IsCloseRequest() const {
        return number == MsgClose || (number == MsgSystemKeyDown && first == KeyF4);
    }
    // In picture coordinates.
    int X() const { return second & 0xFFFF; }
    int Y() const { return second >> 16; }

    bool operator==(const Message&) const = default;
};

// A position outside the picture moves to its edge.
Message MouseMessage(MessageNumber number, int x, int y, int buttonsHeld = 0);
Message ActivateMessage(bool active, bool minimized);

// Neither waits, and both cost nanoseconds when nothing has happened.
bool MessageWaiting();
std::optional<Message> GetMessage();

// Consecutive mouse moves merge into the last one.
void PostMessage(const Message& message);
// The key's message and, for Backspace, Tab, Enter and Escape, its character.
void PostKey(int key);

}  // namespace vanteris::platform
