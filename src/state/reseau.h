#pragma once

// The little that the rules need to know of a network game.

#include <string>
#include <string_view>

namespace vanteris {

// The network name of the host's own player.
constexpr std::string_view HostPlayerName = "Serveur";

// From the first turn of a network game until it is left.
inline bool bPartieReseau = false;
// What the host gave the local player: its god, its home bubble and its network name. -1 in a solo game.
inline int iIdDieuReseau = -1;
inline int iNumBulleReseau = -1;
inline std::string szIdZELMJoueur;

// This machine hosts the game.
inline bool bServeur = false;
// The folder through which the players' files travel, with its final separator.
inline std::string szRepEchange;

}  // namespace vanteris
