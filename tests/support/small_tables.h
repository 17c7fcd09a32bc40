#pragma once

namespace vanteris {
struct Partie;
}

namespace vanteris::test {

// Replaces the game's races and powers with a small set that is enough for whole games: four races, the
// domains, and two dozen powers, most of which the robots can use.
void UseSmallTables(Partie& partie);

}  // namespace vanteris::test
