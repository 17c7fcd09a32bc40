#pragma once

#include <span>

#include "base/bytes.h"

namespace vanteris::bake {

struct LayoutObject {
    int spriteId = 0;
    int x = 0;
    int y = 0;
    int priority = 0;
};

// A city's layout. Throws `BakeError` beyond 5,000 objects, or for a value that does not fit 16 bits.
Bytes WriteLayout(std::span<const LayoutObject> objects);

}  // namespace vanteris::bake
