#pragma once

// The little that the rules need to know of a network game.

#include <string>

namespace vanteris {

// This machine hosts the game.
inline bool bServeur = false;
// The folder through which the players' files travel, with its final separator.
inline std::string szRepEchange;

}  // namespace vanteris
