#pragma once

// No disk is shared, so a line travels with the files that it names.

#include <deque>

#include "zelm/frame.h"

namespace vanteris::zelm {

enum class Side { Host, Client };

// The lines that wait for the game.
using Inbox = std::deque<Frame>;

// Whether that side may send this frame in that game: a known message, its arguments, and a file for each
// path.
bool IsWellFormed(const Frame& frame, Side sender, std::string_view game);
// A line with its files as they are now; nothing for one that the other side would not accept.
std::optional<Frame> Pack(Words words, Side sender, std::string_view game, std::string_view exchangeFolder);
// Writes the files of a well-formed frame. One that the sender lacked, or that cannot be written, is removed.
void Unpack(const Frame& frame, std::string_view exchangeFolder);

// Where an exchange path lies on this disk.
std::string LocalPath(std::string_view exchangeFolder, std::string_view path);

}  // namespace vanteris::zelm
