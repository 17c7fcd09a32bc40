/*
 * Keeps a copy of the game's picture and draws it scaled into an SDL window. `SetPicture` only
 * stores a changed picture and marks it stale; `Refresh` does the drawing, at most about once per
 * display period, by uploading the copy to a texture and rendering that into the rectangle from
 * `Fit`. `ToPicture` uses the same fitting in reverse for the mouse.
 */
#include "platform/sdl/view.h"

#include <algorithm>
#include <span>

namespace vanteris::platform::sdl {
namespace {

constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_RGB888;

// The largest centred rectangle of the picture's proportions.
SDL_Rect Fit(int width, int height) {
    // For a 4:3 picture, a 1000 by 600 area gives 800 by 600 at (100, 0). The lower bound of 1
    // keeps `ToPicture` from dividing by zero.
    const int w = std::max(1, std::min(width, height * PictureWidth / PictureHeight));
    const int h = std::max(1, w * PictureHeight / PictureWidth);
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

std::unique_ptr<View> View::Open(const std::string& caption, bool fullScreen) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    // Without a window manager nobody gives a full-screen window the display's size, so it starts with it.
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PictureWidth, PictureHeight};
    SDL_Rect display{};
    if (fullScreen && SDL_GetDisplayBounds(0, &display) == 0) place = display;

    auto view = std::make_unique<View>();
    view->window_.reset(SDL_CreateWindow(caption.c_str(), place.x, place.y, place.w, place.h, flags));
    // Returning null here or below destroys the half-built view, and with it whatever was already
    // created.
    if (!view->window_) return nullptr;
    SDL_SetWindowMinimumSize(view->Window(), PictureWidth, PictureHeight);
    view->renderer_.reset(SDL_CreateRenderer(view->Window(), -1, 0));
    if (!view->renderer_) return nullptr;
    view->texture_.reset(SDL_CreateTexture(view->renderer_.get(), TextureFormat, SDL_TEXTUREACCESS_STREAMING,
                                           PictureWidth, PictureHeight));
    if (!view->texture_) return nullptr;
    SDL_SetTextureScaleMode(view->texture_.get(), SDL_ScaleModeNearest);
    return view;
}

SDL_Point View::ToPicture(int windowX, int windowY) const {
    int width = 0;
    int height = 0;
    // Mouse events use window units, while `Refresh` fits to the renderer's pixels; on a
    // high-density display the two sizes differ.
    SDL_GetWindowSize(Window(), &width, &height);
    const SDL_Rect area = Fit(width, height);
    return {(windowX - area.x) * PictureWidth / area.w, (windowY - area.y) * PictureHeight / area.h};
}

void View::SetPicture(Picture picture) {
    still_ = std::equal(picture.begin(), picture.end(), picture_.begin());
    if (still_) return;
    std::ranges::copy(picture, picture_.begin());
    stale_ = true;
}

void View::Refresh() {
    // A picture that comes too early stays stale, so a later call has to draw it.
    if (!stale_ || Clock::now() < nextRefresh_) return;
    stale_ = false;
    // Keeps the beat when a little late, and starts a new one after a pause.
    const Clock::duration period = RefreshPeriod();
    // With a period of 16 ms and a drawing due at 100, one made at 103 sets the next to 116, on
    // the beat; one made at 200 sets it to 208.
    nextRefresh_ = std::max(nextRefresh_ + period, Clock::now() + period / 2);
    Upload();

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const SDL_Rect area = Fit(width, height);
    const bool wholeMultiple = area.w % PictureWidth == 0;
    // An area 2.5 pictures wide takes factor 3; an exact multiple needs no enlarging.
    SDL_Texture* source = wholeMultiple ? texture_.get() : Enlarged(area.w / PictureWidth + 1);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), source, nullptr, &area);
    SDL_RenderPresent(renderer_.get());
}

void View::Upload() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return;
    auto* row = static_cast<std::uint32_t*>(pixels);
    // The pitch is in bytes and may exceed the picture's width, so rows advance by it and not by
    // the pixel count.
    for (int y = 0; y < PictureHeight; ++y, row += pitch / sizeof *row)
        std::ranges::transform(std::span(picture_).subspan(y * PictureWidth, PictureWidth), row, ToRgb888);
    SDL_UnlockTexture(texture_.get());
}

// Repeating pixels up to the next whole multiple, then shrinking smoothly, keeps them both crisp and even.
SDL_Texture* View::Enlarged(int factor) {
    if (factor != enlargement_) {
        // Noted even if the texture can't be created, so a failure is not retried until the factor
        // changes; meanwhile the plain texture is drawn.
        enlargement_ = factor;
        enlarged_.reset(SDL_CreateTexture(renderer_.get(), TextureFormat, SDL_TEXTUREACCESS_TARGET,
                                          factor * PictureWidth, factor * PictureHeight));
        if (enlarged_) SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
    }
    if (!enlarged_ || SDL_SetRenderTarget(renderer_.get(), enlarged_.get()) != 0) return texture_.get();
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    // Drawing must return to the window before `Refresh` clears and copies.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return enlarged_.get();
}

View::Clock::duration View::RefreshPeriod() const {
    constexpr int UsualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(Window()), &mode);
    // The rate is 0 when SDL doesn't know it or the query fails; 60 then gives about 16.7 ms.
    return Clock::duration(std::chrono::seconds(1)) / (mode.refresh_rate > 0 ? mode.refresh_rate : UsualRate);
}

}  // namespace vanteris::platform::sdl
