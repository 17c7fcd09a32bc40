#pragma once

// The clock, the boxes and the last error: what every layer may ask of the machine. Until a back end is
// installed the headless one answers, so the rules and the tests need no set-up.

#include <cstdint>
#include <string>
#include <string_view>

namespace vanteris::platform {

// Milliseconds since an arbitrary moment. It wraps, so compare differences.
std::uint32_t Ticks();
void Sleep(std::uint32_t milliseconds);
// Seconds since 1970. The game seeds its generator with it, so the driver sets it.
std::uint32_t CalendarTime();

enum class BoxKind { Information, Warning, RetryCancel };
enum class BoxAnswer { Ok, Retry, Cancel };

// Modal; the system's cursor shows while the box is up. Texts are Windows-1252.
BoxAnswer ShowBox(std::string_view caption, std::string_view text, BoxKind kind);
// The language of the buttons' words: 0 English, 1 French, 2 German. Any other gives English.
void SetBoxLanguage(int language);
void Beep();

// Counted: the system's cursor shows while shows outnumber or equal hides.
void ShowCursor(bool show);

// In the player's browser. Anything but an http or https address is refused.
bool OpenWebPage(std::string_view address);
// The same for a page on disc, given by its whole game path.
bool OpenLocalPage(std::string_view gamePath);

// The last error is an `errno` value or, negated so that the two never collide, one of ours.
constexpr int ErrorNoDisplay = -1;
constexpr int ErrorBadEnvironment = -10;
int LastError();
void SetLastError(int code);
std::string DescribeError(int code);

}  // namespace vanteris::platform
