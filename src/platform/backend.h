#pragma once

// What a back end provides. The game never sees this: it calls the free functions of the other headers.

#include <deque>
#include <span>
#include <string>

#include "platform/messages.h"
#include "platform/sound_device.h"
#include "platform/system.h"
#include "platform/window.h"

namespace vanteris::platform {

class Backend {
public:
    virtual ~Backend() = default;

    virtual std::uint32_t Ticks() = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;
    virtual std::uint32_t CalendarTime() = 0;

    // The buttons' words are Windows-1252: "OK" alone, or "Retry" then "Cancel".
    virtual BoxAnswer ShowBox(std::string_view caption, std::string_view text, BoxKind kind,
                              std::span<const std::string> buttons) = 0;
    virtual void Beep() = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    virtual bool OpenWebPage(std::string_view address) = 0;

    virtual bool OpenWindow(std::string_view caption, bool fullScreen) = 0;
    virtual void CloseWindow() = 0;
    virtual void Present(Picture picture) = 0;
    // Posts whatever input has arrived. Called at every look at an empty queue, so it must be very cheap.
    virtual void CollectInput() = 0;

    virtual bool OpenSound(SoundSource source) = 0;
    virtual void CloseSound() = 0;

    std::deque<Message> queue;
    int cursorCount = 0;
};

Backend& CurrentBackend();
// Null goes back to the headless one.
void InstallBackend(Backend* backend);

}  // namespace vanteris::platform
