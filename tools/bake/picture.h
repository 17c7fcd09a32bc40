#pragma once

#include "bake/image.h"

namespace vanteris::bake {

// An image and its hot spot, the pixel that lands where the game draws it.
struct Picture {
    Image image;
    int hotX = 0;
    int hotY = 0;
};

}  // namespace vanteris::bake
