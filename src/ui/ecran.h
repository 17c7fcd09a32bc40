#pragma once

// The base of every screen. A screen adds its widgets in its constructor and overrides the reactions it
// needs:
//
//     class EcranExemple : public Ecran {
//     public:
//         EcranExemple() { SetBackground("INTER\\multbleu.mvq"); }
//
//     private:
//         void OnEscape() override { Leave(InterMenuPrincipal); }
//         void OnEvent() override {
//             if (Clicked(cancel)) OnEscape();
//         }
//         WidgetId cancel = AddTextButton(UiText(TxtCancel), {320, 420});
//     };
//
// One with fades or pages overrides `Run`, and calls `Loop` or its own poll and `Refresh` from there.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"
#include "state/screen_ids.h"
#include "ui/period.h"
#include "ui/screen_state.h"
#include "ui/widget_table.h"

namespace vanteris {

// In both `lastMessage` and `lastKey`: the window's close button, or Alt+F4.
constexpr int CloseRequest = 115;

// How an entry shows what is typed.
enum class Echo { Plain, Masked };
std::string Echoed(std::string_view text, Echo echo);

class Ecran : public WidgetTable {
public:
    Ecran();
    virtual ~Ecran();

    // The whole visit. `Execute` calls it once.
    virtual void Run() { Loop(); }

    // Takes at most one window or network message. True when the screen has something to look at.
    bool PollEvents();
    // Forgets the input, shows the cursor, and makes the next poll look again at what is under the mouse.
    void ResetInput();
    // Modal, until Enter; it cannot be cancelled. Gives at most `size` - 1 characters, and `initial` for an
    // empty entry. The line shown keeps to the picture, and to `width` when that is given.
    std::string InputText(int size, Point at, std::string_view initial, const TextLook& look,
                          Echo echo = Echo::Plain, int width = 0);

    // What the last poll found. Each key press is reported once.
    int lastMessage = 0;  // a mouse message's number, `CloseRequest` or 0
    int lastKey = 0;      // a key's code or a character's
    char typedChar = 0;
    int mouseX = 0;
    int mouseY = 0;
    bool leftHeld = false;

    bool CloseRequested() const { return lastMessage == CloseRequest; }
    // Anywhere on the screen; the second press of a double click counts.
    bool LeftPressed() const;
    // Unlike `lastKey`, it does not take a character for the key that shares its code.
    bool KeyPressed(platform::Key key) const;
    // For arrows: true on a left press, and once a period while the button stays down.
    bool PressRepeats(Period& repeat) const;

    // `Update` restores the dirty rectangles from the background, `Draw` draws the widgets and presents the
    // picture. A screen that paints into `BackBuffer` itself does so between the two.
    virtual void Refresh();
    void Update();
    void Draw();

    // Shows a still, and marks the whole screen dirty. False when it is missing.
    bool SetBackground(std::string_view still);
    // Makes the last picture shown, darkened by a level, the background.
    void DimBackground(int level = 15);

    void ShowMouseCursor() { cursorShown = true; }
    void HideMouseCursor() { cursorShown = false; }
    // Whether F1 opens the screen's help.
    bool IsHelpEnabled() const { return helpEnabled; }
    void SetHelpEnabled(bool enabled) { helpEnabled = enabled; }

    // Binds an Ankh item to the screen it leads to, or to `InterAucun`; this replaces its earlier entry.
    void AddNavEntry(int item, int screen);
    struct NavChoice {
        int item = -1;
        int event = -1;  // `MsgLeftDown` or `MsgRightDown`

        explicit operator bool() const { return item >= 0; }
        bool Clicked() const { return event == platform::MsgLeftDown; }
    };
    // Finds the ring's item that was pressed, and leaves it, or -1, in `iChoixAnkh`. A left press requests
    // its screen; a right press shows its help.
    NavChoice CheckNavEntries(WidgetId ring);

    // Over the picture, in the system font. Lines after the fiftieth are dropped.
    void AddDebugLine(std::string_view text);
    void ClearDebugLines() { debugLines.clear(); }

    // The loop ends after this frame. Without a new `cInterSuivant`, the dispatcher runs the screen again.
    void Leave() { leaving = true; }
    void Leave(int next);
    void LeaveBack();  // through the history
    void Quit();
    bool Leaving() const { return leaving || bSortieEcran; }

protected:
    // Runs frames while not `Leaving`.
    void Loop();
    // Polls, calls one of the three reactions if anything happened, then `OnFrame` and `Refresh`.
    void RunFrame();
    // Takes back `Leave`, for a screen that runs one loop after another.
    void Stay() { leaving = false; }
    // The second half of `Draw`, for a screen that paints over its widgets after `DrawWidgets`.
    void Present() const;

    virtual void OnCloseRequest() { Quit(); }
    virtual void OnEscape() { OnEvent(); }
    virtual void OnEvent() {}
    // What goes by the clock or by a held button.
    virtual void OnFrame() {}
    // The screen whose help F1 shows: `cInter`, unless the screen has lent that to another.
    virtual int HelpTopic() const;

private:
    struct NavEntry {
        int item;
        int screen;
    };

    bool TakeWindowMessage();
    bool TakeKey(int key);
    void TakeCharacter(int code);
    void TakeMouse(const platform::Message& message);
    void ClearInput();
    bool OpenHelp();
    Rect CursorRect() const;
    void UpdateTooltip();

    Ecran* outerScreen = nullptr;
    bool leaving = false;
    bool helpEnabled = true;
    bool forceHitTest = true;
    bool cursorShown = true;
    int hoverCount = 0;
    Period hoverStep{10};
    std::vector<NavEntry> navEntries;
    std::vector<std::string> debugLines;
};

// A screen's entry, for the screen table.
template <class Screen>
void Execute() {
    bSortieEcran = false;
    const std::unique_ptr<Ecran> screen = std::make_unique<Screen>();
    screen->Run();
}

// The innermost screen that exists, or null.
Ecran* CurrentScreen();

}  // namespace vanteris
