#pragma once

#include "ui/widgets.h"

namespace vanteris {

// Its edges do not count.
constexpr bool IsInside(Point p, const Rect& rect) {
    return p.x > rect.x && p.x < rect.x + rect.w && p.y > rect.y && p.y < rect.y + rect.h;
}

}  // namespace vanteris
