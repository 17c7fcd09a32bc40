/*
 * Ties the spelled names of keys that type no character of their own, or have a name all the same,
 * to their platform codes in one table. It can be listed whole or searched by name, and both ways
 * read the same array.
 */
#include "drive/keys.h"

#include "base/text.h"
#include "platform/messages.h"

namespace vanteris::drive {
namespace {

using enum platform::Key;

constexpr NamedKey Keys[] = {
    {"Escape", KeyEscape},
    {"Enter", KeyEnter},
    {"Backspace", KeyBackspace},
    {"Tab", KeyTab},
    {"Space", KeySpace},
    {"Delete", KeyDelete},
    {"PageUp", KeyPageUp},
    {"PageDown", KeyPageDown},
    {"Home", KeyHome},
    {"End", KeyEnd},
    {"Left", KeyLeft},
    {"Up", KeyUp},
    {"Right", KeyRight},
    {"Down", KeyDown},
    {"Plus", KeyPlus},
    {"Minus", KeyMinus},
    {"F1", KeyF1},
    {"F2", KeyF2},
    {"F3", KeyF3},
    {"F4", KeyF4},
    {"F5", KeyF5},
    {"F6", KeyF6},
    {"F7", KeyF7},
    {"F8", KeyF8},
    {"F9", KeyF9},
    {"F10", KeyF10},
    {"F11", KeyF11},
    {"F12", KeyF12},
};

}  // namespace

std::span<const NamedKey> NamedKeys() { return Keys; }

// Case does not matter, so "pageup" finds PageUp. An unknown or empty name gives nullopt and not a
// `Failure`.
std::optional<int> KeyNamed(std::string_view name) {
    for (const NamedKey& key : Keys)
        if (EqualsIgnoringCase(key.name, name)) return key.code;
    return std::nullopt;
}

}  // namespace vanteris::drive
