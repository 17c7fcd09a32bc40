#include "platform/sdl/desktop.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/charset.h"
#include "platform/sdl/input.h"
#include "platform/sdl/speaker.h"
#include "platform/sdl/view.h"

namespace vanteris::platform::sdl {
namespace {

// Steps by a few milliseconds, but is read several times faster than the exact clock: the idle tick needs
// that.
std::int64_t CoarseTime() {
    timespec time{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &time);
    return time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
}

// Without a display SDL falls back on drivers that show nothing. They count only when asked for by name.
bool StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

// SDL's boxes do not break their lines.
std::string WrapLines(std::string text) {
    constexpr std::size_t LineLength = 72;
    std::size_t lineStart = 0;
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') lineStart = i + 1;
        if (text[i] == ' ') lastBlank = i;
        if (i >= lineStart + LineLength && lastBlank > lineStart) {
            text[lastBlank] = '\n';
            lineStart = lastBlank + 1;
        }
    }
    return text;
}

void LogBox(std::string_view caption, std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    std::fprintf(stderr, "%s: %s\n", ToUtf8(caption).c_str(), ToUtf8(text).c_str());
}

// SDL centres a box on the window that it belongs to by adding the window's place within its frame to the
// frame's place. Where no window manager frames the window, that adds its place twice, which can put the box
// beyond the edge of the screen and leave the game seeming frozen: such a box is centred on the display
// instead, unless the window lies at the display's corner, where the sum is right. Otherwise the box belongs
// to the window, so that a window manager keeps it above the game when the player clicks the game.
SDL_Window* BoxOwner(SDL_Window* window) {
    if (!window) return nullptr;
    int top = 0;
    int left = 0;
    const bool framed =
        SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0 && (top > 0 || left > 0);
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    return framed || (x == 0 && y == 0) ? window : nullptr;
}

class Desktop final : public Backend {
public:
    Desktop() {
        // SDL would turn these signals into a close request, which a busy or modal screen may not hear.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        InstallBackend(this);
    }

    ~Desktop() override {
        InstallBackend(nullptr);
        speaker_.Close();
        view_.reset();
        SDL_Quit();
    }

    std::uint32_t Ticks() override { return static_cast<std::uint32_t>(CoarseTime()); }
    void Sleep(std::uint32_t milliseconds) override {
        if (view_) view_->Refresh();
        SDL_Delay(milliseconds);
    }
    std::uint32_t CalendarTime() override { return static_cast<std::uint32_t>(std::time(nullptr)); }

    // Every box is also a line on standard error, which is all there is of it without a display.
    BoxAnswer ShowBox(std::string_view caption, std::string_view text, BoxKind kind,
                      std::span<const std::string> words) override {
        LogBox(caption, std::string(text));
        const bool question = kind == BoxKind::RetryCancel;
        const std::string title = ToUtf8(caption);
        const std::string message = ToUtf8(WrapLines(std::string(text)));
        std::vector<std::string> labels;
        for (const std::string& word : words) labels.push_back(ToUtf8(word));
        labels.resize(question ? 2 : 1);
        std::vector<SDL_MessageBoxButtonData> buttons;
        if (question) {
            buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, int(BoxAnswer::Retry), labels[0].c_str()},
                       {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, int(BoxAnswer::Cancel), labels[1].c_str()}};
        } else {
            buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                        int(BoxAnswer::Ok), labels[0].c_str()}};
        }
        const Uint32 icon =
            kind == BoxKind::Information ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_WARNING;
        const SDL_MessageBoxData box{.flags = icon | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                     .window = BoxOwner(view_ ? view_->Window() : nullptr),
                                     .title = title.c_str(),
                                     .message = message.c_str(),
                                     .numbuttons = static_cast<int>(buttons.size()),
                                     .buttons = buttons.data()};
        int pressed = -1;
        SDL_ShowMessageBox(&box, &pressed);
        // Keys that went to the game's window while the box was up were meant for the box.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
        if (!question) return BoxAnswer::Ok;
        return pressed == int(BoxAnswer::Retry) ? BoxAnswer::Retry : BoxAnswer::Cancel;
    }
    void Beep() override { Speaker::Beep(); }
    void SetCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
    bool OpenWebPage(std::string_view address) override { return SDL_OpenURL(ToUtf8(address).c_str()) == 0; }

    bool OpenWindow(std::string_view caption, bool fullScreen) override {
        if (StartVideo()) view_ = View::Open(ToUtf8(caption), fullScreen);
        if (!view_) SetLastError(ErrorNoDisplay);
        return view_ != nullptr;
    }
    void CloseWindow() override { view_.reset(); }

    void Present(Picture picture) override {
        // A still screen rests longer, and whatever the player does next changes the picture.
        constexpr std::uint32_t Rest = 6;
        constexpr std::uint32_t StillRest = 12;
        if (!view_) return;
        view_->SetPicture(picture);
        view_->Refresh();
        if (!MessageWaiting()) SDL_Delay(view_->Still() ? StillRest : Rest);
    }

    void CollectInput() override {
        const std::int64_t now = CoarseTime();
        if (std::exchange(lastCollection_, now) == now || !view_) return;
        input_.Collect(*view_);
        // The last picture before a long computation may have come too early to be drawn.
        view_->Refresh();
    }

    bool OpenSound(SoundSource source) override { return speaker_.Open(std::move(source)); }
    void CloseSound() override { speaker_.Close(); }

private:
    std::unique_ptr<View> view_;
    Input input_;
    Speaker speaker_;
    std::int64_t lastCollection_ = 0;
};

}  // namespace

std::unique_ptr<Backend> InstallDesktop() { return std::make_unique<Desktop>(); }

}  // namespace vanteris::platform::sdl
