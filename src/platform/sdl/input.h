#pragma once

#include "platform/messages.h"
#include "platform/sdl/view.h"

namespace vanteris::platform::sdl {

// Turns SDL's events into the game's messages.
class Input {
public:
    void Collect(View& view);

private:
    void OnButton(const SDL_MouseButtonEvent& event, const View& view);
    void PostMouse(MessageNumber number, SDL_Point position) const;

    int buttonsHeld_ = 0;
};

}  // namespace vanteris::platform::sdl
