#pragma once

namespace vanteris {

struct Adresse;

// Selects these numbers, and their records as far as they exist. Bubble 0 is the player's nursery.
void SelectPlace(const Adresse& place);

}  // namespace vanteris
