/*
 * Lets smart pointers release SDL windows, renderers and textures, the pointer's type choosing the
 * matching destroy call.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace vanteris::platform::sdl {

struct Destroy {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <class T>
using Owned = std::unique_ptr<T, Destroy>;

}  // namespace vanteris::platform::sdl
