/*
 * Plays a user's gestures by posting the messages they would cause, composed from one another and
 * from the shared `PostMessage`, `PostKey` and `MouseMessage`. Nothing is handled here: the
 * messages wait in the queue until the game reads them.
 */
#include <cctype>

#include "platform/headless/headless.h"

namespace vanteris::platform::headless {

void MoveMouse(int x, int y) { PostMessage(MouseMessage(MsgMouseMove, x, y)); }

void Press(int x, int y) {
    MoveMouse(x, y);
    PostMessage(MouseMessage(MsgLeftDown, x, y, LeftButton));
}

void Drag(int x, int y) { PostMessage(MouseMessage(MsgMouseMove, x, y, LeftButton)); }

void Release(int x, int y) { PostMessage(MouseMessage(MsgLeftUp, x, y)); }

void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
}

void RightClick(int x, int y) {
    MoveMouse(x, y);
    PostMessage(MouseMessage(MsgRightDown, x, y, RightButton));
    PostMessage(MouseMessage(MsgRightUp, x, y));
}

void DoubleClick(int x, int y) {
    Click(x, y);
    PostMessage(MouseMessage(MsgLeftDoubleClick, x, y, LeftButton));
    PostMessage(MouseMessage(MsgLeftUp, x, y));
}

void Type(std::string_view text) {
    for (const unsigned char character : text) {
        // `PostKey` takes the capital's code, so 'a' posts key 65 and then character 97.
        if (std::isalnum(character) || character == ' ') PostKey(std::toupper(character));
        PostMessage({MsgCharacter, character});
    }
}

}  // namespace vanteris::platform::headless
