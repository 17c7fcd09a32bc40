#pragma once

#include <optional>
#include <vector>

#include "ui/ankh.h"

namespace vanteris {

// The items that the ring offers now, resize button included, in order. Nothing where there is no set.
std::optional<std::vector<int>> AnkhItems(int itemSet, AnkhMode mode, const AnkhHost& host);

}  // namespace vanteris
