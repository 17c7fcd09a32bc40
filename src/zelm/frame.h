#pragma once

// What two machines say to each other. docs/network.md gives the layout.

#include <optional>

#include "base/bytes.h"
#include "zelm/lines.h"

namespace vanteris::zelm {

// Opens a discovery datagram and a challenge.
constexpr std::string_view Protocol = "VANTERIS/1";

// The largest frame taken from a stranger, from a seated client and from the host.
constexpr std::size_t MaxLoginFrame = 1 << 10;
constexpr std::size_t MaxClientFrame = 4 << 20;
constexpr std::size_t MaxHostFrame = 128 << 20;

enum class FrameKind : std::uint8_t {
    Alive,
    Challenge,  // protocol, game, salt, nonce
    Login,      // game, god, public key, signature
    Welcome,
    Refused,
    Line,  // a message's name and arguments
};

struct Frame {
    FrameKind kind = FrameKind::Line;
    Words words;
    // One for each of the last words, which are paths; empty when the sender had no such file.
    std::vector<std::optional<Bytes>> files;

    bool Is(FrameKind expected, std::size_t wordCount) const {
        return kind == expected && words.size() == wordCount;
    }
};

// With the size that precedes it on the wire.
Bytes Encode(const Frame& frame);
// From the bytes after the size.
std::optional<Frame> Decode(ByteView body);

}  // namespace vanteris::zelm
