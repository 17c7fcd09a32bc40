/*
 * Hands the program's requests to whichever back end is current, looked up anew at each call. The
 * box texts, the cursor count and page addresses get some work here before they are passed on;
 * most other calls go straight through. The state kept here is the installed back end, the box
 * language and one error code per thread, while the cursor count lives in the back end itself.
 */
#include "platform/system.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/charset.h"
#include "platform/headless/backend.h"
#include "platform/paths.h"

namespace vanteris::platform {
namespace {

Backend* installed = nullptr;
// Per thread, so a failure on the sound thread does not overwrite the code that the main thread is
// about to read.
thread_local int lastError = 0;

struct ButtonWords {
    std::string_view ok;
    std::string_view retry;
    std::string_view cancel;
};
constexpr std::array<ButtonWords, 3> WordsByLanguage = {{
    {"OK", "Retry", "Cancel"},
    {"OK", "Réessayer", "Annuler"},
    {"OK", "Wiederholen", "Abbrechen"},
}};
// An index into `WordsByLanguage`; `SetBoxLanguage` alone writes it and keeps it in range, so
// `ShowBox` needs no check.
int boxLanguage = 0;

}  // namespace

Backend& CurrentBackend() { return installed ? *installed : headless::TheBackend(); }
// The pointer is kept, not owned: the back end must outlive its use. Null brings the headless one
// back.
void InstallBackend(Backend* backend) { installed = backend; }

std::uint32_t Ticks() { return CurrentBackend().Ticks(); }
void Sleep(std::uint32_t milliseconds) { CurrentBackend().Sleep(milliseconds); }
std::uint32_t CalendarTime() { return CurrentBackend().CalendarTime(); }

BoxAnswer ShowBox(std::string_view caption, std::string_view text, BoxKind kind) {
    Backend& backend = CurrentBackend();
    backend.SetCursorVisible(true);
    const ButtonWords& words = WordsByLanguage[boxLanguage];
    std::vector<std::string> buttons;
    if (kind == BoxKind::RetryCancel) {
        buttons = {FromUtf8(words.retry), FromUtf8(words.cancel)};
    } else {
        buttons = {FromUtf8(words.ok)};
    }
    const BoxAnswer answer = backend.ShowBox(caption, text, kind, buttons);
    // Visibility is worked out again from the count, which the box leaves alone: at -1 the cursor
    // hides again, at 0 it stays.
    backend.SetCursorVisible(backend.cursorCount >= 0);
    return answer;
}

void SetBoxLanguage(int language) {
    boxLanguage = language >= 0 && language < std::ssize(WordsByLanguage) ? language : 0;
}

void Beep() { CurrentBackend().Beep(); }

void ShowCursor(bool show) {
    Backend& backend = CurrentBackend();
    backend.cursorCount += show ? 1 : -1;
    backend.SetCursorVisible(backend.cursorCount >= 0);
}

bool OpenWebPage(std::string_view address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) return false;
    return CurrentBackend().OpenWebPage(address);
}

bool OpenLocalPage(std::string_view gamePath) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    const std::optional<std::string> path = ResolvePath(gamePath);
    if (!path) return false;
    std::string address = "file://";
    // Unsigned, because `std::isalnum` is undefined for negative values and the digits are indexed
    // by the byte. A space, 32, gives digits 2 and 0, hence "%20".
    for (const unsigned char c : std::filesystem::absolute(*path).string()) {
        if (std::isalnum(c) || c == '/' || c == '.') {
            address += static_cast<char>(c);
        } else {
            address += {'%', Digits[c / 16], Digits[c % 16]};
        }
    }
    return CurrentBackend().OpenWebPage(address);
}

bool OpenWindow(std::string_view caption, bool fullScreen) {
    return CurrentBackend().OpenWindow(caption, fullScreen);
}
void CloseWindow() { CurrentBackend().CloseWindow(); }
void PresentPicture(Picture picture) { CurrentBackend().Present(picture); }

bool OpenSoundDevice(SoundSource source) { return CurrentBackend().OpenSound(std::move(source)); }
void CloseSoundDevice() { CurrentBackend().CloseSound(); }

int LastError() { return lastError; }
void SetLastError(int code) { lastError = code; }

std::string DescribeError(int code) {
    switch (code) {
        case ErrorNoDisplay: return "No window can be opened on this display.";
        case ErrorBadEnvironment: return "The environment is incorrect: the game's data cannot be found.";
        default: return std::generic_category().message(code);
    }
}

}  // namespace vanteris::platform
