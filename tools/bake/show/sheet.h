#pragma once

#include <string>
#include <vector>

#include "bake/image.h"

namespace vanteris::bake {

struct SheetOptions {
    double zoom = 0;  // 0: a half for many full-screen frames, else 1.
    Rgba backdrop = {40, 40, 72, 255};
    std::vector<int> frames;
};

// Lays the frames of baked files side by side in a PNG, each under its number, size and hot spot.
void WriteSheet(const std::vector<std::string>& files, const std::string& png, const SheetOptions& options);

}  // namespace vanteris::bake
