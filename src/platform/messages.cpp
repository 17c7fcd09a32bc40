/*
 * Builds messages and runs the queue that the installed back end owns. Reading takes from the
 * front and asks the back end for input only once the queue is empty; posting adds to the back.
 */
#include "platform/messages.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/window.h"

namespace vanteris::platform {

Message MouseMessage(MessageNumber number, int x, int y, int buttonsHeld) {
    // Clamping keeps both values non-negative, so they pack cleanly: x = 10, y = 2 gives 131082,
    // which `X` and `Y` take apart again.
    return {number, buttonsHeld,
            std::clamp(y, 0, PictureHeight - 1) << 16 | std::clamp(x, 0, PictureWidth - 1)};
}

Message ActivateMessage(bool active, bool minimized) {
    return {MsgActivate, int{minimized} << 16 | int{active}};
}

bool MessageWaiting() {
    Backend& backend = CurrentBackend();
    if (backend.queue.empty()) backend.CollectInput();
    return !backend.queue.empty();
}

std::optional<Message> GetMessage() {
    if (!MessageWaiting()) return std::nullopt;
    std::deque<Message>& queue = CurrentBackend().queue;
    const Message message = queue.front();
    queue.pop_front();
    return message;
}

void PostMessage(const Message& message) {
    std::deque<Message>& queue = CurrentBackend().queue;
    // Only a move at the very back is replaced, so moves before and after a click stay apart.
    if (message.number == MsgMouseMove && !queue.empty() && queue.back().number == MsgMouseMove)
        queue.pop_back();
    queue.push_back(message);
}

void PostKey(int key) {
    PostMessage({MsgKeyDown, key});
    if (key == KeyBackspace || key == KeyTab || key == KeyEnter || key == KeyEscape)
        PostMessage({MsgCharacter, key});
}

}  // namespace vanteris::platform
