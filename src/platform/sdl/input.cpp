/*
 * Drains SDL's event queue and posts what the game understands to its own queue. `Collect` sorts
 * the events: keys are translated by `KeyCode`, text is converted to the game's character set, and
 * window events either mark the view for redrawing or report activation. Mouse positions go
 * through the view into picture coordinates, and `buttonsHeld_` carries the button state from one
 * event to the next.
 */
#include "platform/sdl/input.h"

#include <optional>

#include "platform/charset.h"

namespace vanteris::platform::sdl {
namespace {

struct KeyRow {
    SDL_Keycode symbol;
    Key key;
};

constexpr KeyRow NamedKeys[] = {
    {SDLK_BACKSPACE, KeyBackspace}, {SDLK_TAB, KeyTab},           {SDLK_RETURN, KeyEnter},
    {SDLK_KP_ENTER, KeyEnter},      {SDLK_ESCAPE, KeyEscape},     {SDLK_SPACE, KeySpace},
    {SDLK_PAGEUP, KeyPageUp},       {SDLK_PAGEDOWN, KeyPageDown}, {SDLK_END, KeyEnd},
    {SDLK_HOME, KeyHome},           {SDLK_LEFT, KeyLeft},         {SDLK_UP, KeyUp},
    {SDLK_RIGHT, KeyRight},         {SDLK_DOWN, KeyDown},         {SDLK_DELETE, KeyDelete},
    {SDLK_KP_PLUS, KeyPlus},        {SDLK_KP_MINUS, KeyMinus},
};

std::optional<int> KeyCode(SDL_Keycode symbol) {
    // Letters give their capital's code: SDLK_c is two past SDLK_a, so it becomes 'C', 67.
    if (symbol >= SDLK_a && symbol <= SDLK_z) return 'A' + (symbol - SDLK_a);
    if (symbol >= SDLK_0 && symbol <= SDLK_9) return '0' + (symbol - SDLK_0);
    if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return KeyF1 + (symbol - SDLK_F1);
    // Keys outside the ranges above need a row here; without one `OnKey` drops them, though their
    // text still arrives through `OnText`.
    for (const KeyRow& row : NamedKeys)
        if (row.symbol == symbol) return row.key;
    return std::nullopt;
}

void OnKey(const SDL_Keysym& pressed) {
    const std::optional<int> key = KeyCode(pressed.sym);
    if (!key) return;
    // With Alt held, the key goes out alone, without the character that `PostKey` may add.
    // `IsCloseRequest` relies on this number to recognise Alt+F4.
    if (pressed.mod & KMOD_ALT) {
        PostMessage({MsgSystemKeyDown, *key});
    } else {
        PostKey(*key);
    }
}

// What the game has no code for is dropped.
void OnText(std::string_view utf8) {
    for (const unsigned char character : TryFromUtf8(utf8).value_or(""))
        PostMessage({MsgCharacter, character});
}

void OnWindow(const SDL_WindowEvent& event, View& view) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: view.Invalidate(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: {
            // The state comes from the window as it is now, not from the event, so several events
            // in a row may post the same activation.
            const Uint32 flags = SDL_GetWindowFlags(view.Window());
            const bool active = flags & SDL_WINDOW_INPUT_FOCUS;
            // Some desktops never report a restoration, but a window that has the keyboard is on show.
            PostMessage(ActivateMessage(active, !active && (flags & SDL_WINDOW_MINIMIZED)));
            break;
        }
        default: break;
    }
}

}  // namespace

void Input::Collect(View& view) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: PostMessage({MsgClose}); break;
            case SDL_WINDOWEVENT: OnWindow(event.window, view); break;
            case SDL_KEYDOWN: OnKey(event.key.keysym); break;
            case SDL_TEXTINPUT: OnText(event.text.text); break;
            case SDL_MOUSEMOTION:
                PostMouse(MsgMouseMove, view.ToPicture(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button, view); break;
            default: break;
        }
    }
}

void Input::OnButton(const SDL_MouseButtonEvent& event, const View& view) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const bool left = event.button == SDL_BUTTON_LEFT;
    const MouseButton button = left ? LeftButton : RightButton;
    const SDL_Point position = view.ToPicture(event.x, event.y);

    if (event.state == SDL_RELEASED) {
        // The mask changes before the message is built: a release no longer counts its own button,
        // while a press does.
        buttonsHeld_ &= ~button;
        PostMouse(left ? MsgLeftUp : MsgRightUp, position);
        return;
    }
    buttonsHeld_ |= button;
    // SDL counts quick presses in a row: 1 is a plain press, 2 a double click, 3 a plain press
    // again, 4 another double click.
    if (event.clicks % 2 == 0) {
        PostMouse(left ? MsgLeftDoubleClick : MsgRightDoubleClick, position);
    } else {
        PostMouse(left ? MsgLeftDown : MsgRightDown, position);
    }
}

void Input::PostMouse(MessageNumber number, SDL_Point position) const {
    // The position may lie in the border around the picture; `MouseMessage` moves it to the edge.
    PostMessage(MouseMessage(number, position.x, position.y, buttonsHeld_));
}

}  // namespace vanteris::platform::sdl
