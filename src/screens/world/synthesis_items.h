#pragma once

// All that a god owns, as the tree that the synthesis shows. It is a copy: it holds on to no record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/common/info_panel.h"
#include "state/lieu.h"
#include "state/screen_ids.h"

namespace vanteris {

// A permanent power in force on a place, or the sum of them all.
struct SynthesePouvoir {
    std::string name;
    std::int64_t value = 0;  // minus its upkeep
};

// A bubble, a node, a population or a city.
struct SyntheseElement {
    std::string name;
    Adresse place;
    Inter view = InterAucun;  // the screen that shows it
    bool marked = false;      // by the Tumul
    bool atWar = false;
    bool expanded = true;

    std::int64_t inhabitants = 0;
    FaithSums faith;
    int requests = 0;
    // It counts the powers of the places below, and not its own.
    std::int64_t netValue = 0;

    std::vector<SyntheseElement> children;
    std::vector<SynthesePouvoir> leaves;
    std::optional<SynthesePouvoir> summary;  // when there are leaves

    bool Expandable() const { return !children.empty(); }
    // The satisfaction, rounded.
    int Percentage() const;
};

// The god's bubbles. Every list runs from the newest record to the oldest.
std::vector<SyntheseElement> BuildSynthesis(const Dieu& god);

}  // namespace vanteris
