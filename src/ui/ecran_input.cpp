// The poll: one message a frame becomes the screen's input state.

#include <algorithm>
#include <utility>

#include "base/pump.h"
#include "base/settings.h"
#include "base/text.h"
#include "state/dieu.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/poll_hooks.h"
#include "ui/popups.h"

namespace vanteris {
namespace {

using namespace platform;

constexpr int LastNavItem = 44;

constexpr std::string_view MotSecret = "ambrosia";
// How many letters have matched so far. It outlives the screen, so the word may be typed across
// several.
std::size_t iEtatMotSecret = 0;
// Shared by all screens, so F1 cannot open help again from within the help.
bool bAideOuverte = false;

// Typing the secret word fills the god's reserve for its rank.
void FeedSecretWord(char character, Dieu& dieu) {
    iEtatMotSecret = character == MotSecret[iEtatMotSecret] ? iEtatMotSecret + 1 : 0;
    if (iEtatMotSecret < MotSecret.size()) return;
    iEtatMotSecret = 0;
    dieu.iFluxDivin = dieu.iMaxFlux = aiSeuilsRang[std::clamp<int>(dieu.cRang, 0, aiSeuilsRang.size() - 1)];
    dieu.iFluxDepense = 0;
}

// These send a key and then a character. Were both reported, one Escape would close two screens.
bool ReportedAsCharacter(int key) { return key == KeyBackspace || key == KeyEnter || key == KeyEscape; }

// The other keys still set `lastKey`, but do not by themselves make the poll report an event.
bool IsCommandKey(int key) {
    return key == KeyPageUp || key == KeyPageDown || (key >= KeyLeft && key <= KeyDown) || key == KeyDelete ||
           key == KeyPlus || key == KeyMinus || (key >= KeyF2 && key <= KeyF12);
}

}  // namespace

bool Ecran::PollEvents() {
    // Clearing at the start of each poll is what makes a key press or click visible for one frame
    // only.
    ClearInput();
    iMsgReseau = -1;
    RepostPendingMessages();
    if (ServiceNetworkHook) ServiceNetworkHook();

    // Returns before any message is taken, so a waiting click is handled by a later poll, once the
    // widgets know what is under the mouse.
    if (forceHitTest) {
        TakeMouse({});
        return true;
    }
    if (HandleNetworkMessageHook && HandleNetworkMessageHook(*this)) {
        ClearInput();  // of a popup that the handler opened
    } else if (TakeWindowMessage()) {
        return true;
    }
    if (std::exchange(EscapePressed, false)) lastKey = KeyEscape;
    // Set to -1 above, so another value means that something during this poll left a network
    // message for the screen.
    return iMsgReseau != -1;
}

bool Ecran::TakeWindowMessage() {
    const std::optional<Message> message = TakeMessage();
    if (!message) return false;
    if (message->IsCloseRequest()) {
        lastMessage = lastKey = CloseRequest;
    } else if (message->IsMouse()) {
        TakeMouse(*message);
    } else if (message->number == MsgCharacter) {
        TakeCharacter(message->first);
    } else {
        return message->number == MsgKeyDown && TakeKey(message->first);
    }
    return true;
}

bool Ecran::TakeKey(int key) {
    // `lastKey` stays untouched here; the character message that follows sets it.
    if (ReportedAsCharacter(key)) return false;
    if (key == KeyF1 && IsHelpEnabled() && !bAideOuverte) return OpenHelp();
    lastKey = key;
    return IsCommandKey(key);
}

int Ecran::HelpTopic() const { return cInter; }

// True when it was closed by a request to close the window, which the screen must see too.
bool Ecran::OpenHelp() {
    bAideOuverte = true;
    ShowHelpHEC(*this, HelpTopic());
    bAideOuverte = false;
    if (CloseRequested()) return true;
    // Keeps the key or click that closed the help from also acting on the screen below.
    ClearInput();
    return false;
}

void Ecran::TakeCharacter(int code) {
    lastKey = code;
    typedChar = static_cast<char>(code);
    if (code == KeyEscape && cDebug > 0) {
        lastMessage = KeyEscape;
        AddDebugLine(FromUtf8("Escape enfoncé"));
    }
    // The word counts only with a god in memory and outside direct navigation.
    if (pMemDieu && !bInterDirect) FeedSecretWord(typedChar, *pMemDieu);
}

// An empty message only looks again at what is under the mouse.
void Ecran::TakeMouse(const Message& message) {
    lastMessage = message.number;
    mouseX = LastMouseMessage.X();
    mouseY = LastMouseMessage.Y();
    // `LeftPressed` reads `lastMessage`, so that must be set first. An empty message carries no
    // button bits and leaves the button counted as up.
    leftHeld = (message.first & LeftButton) || LeftPressed();
    hoverCount = 0;
    // The forced test is used up by this call; `ResetInput` asks for another.
    HitTest({mouseX, mouseY}, CursorRect(), lastMessage, std::exchange(forceHitTest, false));
}

void Ecran::ClearInput() {
    lastMessage = lastKey = 0;
    typedChar = 0;
}

void Ecran::ResetInput() {
    ClearInput();
    leftHeld = false;
    hoverCount = 0;
    ForgetMouse();
    ShowMouseCursor();
    forceHitTest = true;
}

bool Ecran::LeftPressed() const { return lastMessage == MsgLeftDown || lastMessage == MsgLeftDoubleClick; }

bool Ecran::KeyPressed(Key key) const {
    // A typed character leaves its own code in `lastKey`, and that may equal the code of an
    // unrelated key. So once `typedChar` is set, only keys up to `KeySpace` match, which lets
    // Enter and Escape through. A close request is excluded because its 115 is also the code of
    // the letter s.
    return lastKey == key && !CloseRequested() && (typedChar == 0 || key <= KeySpace);
}

bool Ecran::PressRepeats(Period& repeat) const {
    if (!LeftPressed()) return leftHeld && repeat.Due();
    // Restarting makes the first repeat wait a full period after the press. The caller must keep
    // the same `Period` from frame to frame.
    repeat.Restart();
    return true;
}

void Ecran::AddNavEntry(int item, int screen) {
    if (item < 0 || item > LastNavItem) return;
    // One entry per item, so the first match in `CheckNavEntries` is the only one.
    std::erase_if(navEntries, [&](const NavEntry& entry) { return entry.item == item; });
    navEntries.push_back({item, screen});
}

Ecran::NavChoice Ecran::CheckNavEntries(WidgetId ring) {
    // Reset on each call, so an earlier choice does not linger when nothing is pressed.
    iChoixAnkh = ChoixAnkhAucun;
    for (const auto [item, screen] : navEntries) {
        const int event = GetEvent(GetGroupChild(ring, item));
        if (event != MsgLeftDown && event != MsgRightDown) continue;
        const auto next = static_cast<std::int8_t>(screen);
        if (event == MsgRightDown) {
            ShowHelpHIC(*this, item);
        } else if (next != InterAucun) {
            // Only names the next screen; the caller still has to call `Leave`. An item bound to
            // `InterAucun` changes nothing here but is returned all the same.
            cInterSuivant = next;
        }
        iChoixAnkh = item;
        return {item, event};
    }
    return {};
}

}  // namespace vanteris
