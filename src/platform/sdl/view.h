#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/owned.h"
#include "platform/window.h"

namespace vanteris::platform::sdl {

// A window that shows the picture as large as it fits, sharp and in proportion.
class View {
public:
    // Null on failure.
    static std::unique_ptr<View> Open(const std::string& caption, bool fullScreen);

    SDL_Window* Window() const { return window_.get(); }
    SDL_Point ToPicture(int windowX, int windowY) const;

    void SetPicture(Picture picture);
    // The window was uncovered or resized.
    void Invalidate() { stale_ = true; }
    // Draws what has changed, unless the display has not yet had the time to show the last drawing.
    void Refresh();
    // The last picture set was the one before, and it has been drawn.
    bool Still() const { return still_ && !stale_; }

private:
    using Clock = std::chrono::steady_clock;

    void Upload();
    SDL_Texture* Enlarged(int factor);
    Clock::duration RefreshPeriod() const;

    Owned<SDL_Window> window_;
    Owned<SDL_Renderer> renderer_;
    Owned<SDL_Texture> texture_;
    Owned<SDL_Texture> enlarged_;
    int enlargement_ = 0;

    std::vector<std::uint16_t> picture_ = std::vector<std::uint16_t>(PicturePixels);
    bool stale_ = true;
    bool still_ = false;
    Clock::time_point nextRefresh_;
};

}  // namespace vanteris::platform::sdl
