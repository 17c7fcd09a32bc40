#pragma once

// How the protocol names its files and sends its lines.

#include <string>
#include <string_view>

#include "zelm/lines.h"

namespace vanteris {

struct Partie;

// A file of the game's folder, as a message names it.
std::string NetworkPath(const Partie& partie, std::string_view file);
std::string OrdersPath(const Partie& partie, int iIdDieu);
// Where such a file lies on this disk. Empty, which no file operation accepts, for a path that leads
// elsewhere.
std::string ExchangeFile(std::string_view networkPath);
void CreateExchangeFolder(const Partie& partie);

// The message's name without its prefix, then its arguments. The files that it names leave with it, and are
// the caller's again at once.
void SendLine(const zelm::Words& words);

}  // namespace vanteris
