#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vanteris {

// A text field of `Width` bytes in a stored record. It ends at its first NUL or at its width, and the bytes
// after it are always zero. Assigning cuts to `Width` - 1 characters, which leaves room for the NUL.
template <std::size_t Width>
class FixedText {
public:
    constexpr FixedText() = default;
    constexpr FixedText(std::string_view text) : FixedText(Stored(text.substr(0, Width - 1))) {}
    constexpr FixedText(const char* text) : FixedText(std::string_view(text)) {}
    constexpr FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

    // As a file holds it: the text may fill the whole width.
    static constexpr FixedText Stored(std::string_view bytes) {
        FixedText text;
        std::ranges::copy(bytes.substr(0, std::min(bytes.find('\0'), Width)), text.bytes_.begin());
        return text;
    }

    constexpr std::string_view view() const { return bytes_.data(); }
    constexpr operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    constexpr bool empty() const { return bytes_[0] == '\0'; }

    constexpr bool operator==(std::string_view other) const { return view() == other; }
    template <std::size_t OtherWidth>
    constexpr bool operator==(const FixedText<OtherWidth>& other) const {
        return view() == other.view();
    }

private:
    std::array<char, Width + 1> bytes_{};
};

}  // namespace vanteris
