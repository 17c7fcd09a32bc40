#pragma once

#include <span>

#include "bake/colour_reduction.h"
#include "base/bytes.h"

namespace vanteris::bake {

// The colour-mapped TGA of a sphere's texture. `texels` index `palette` row by row from the north.
Bytes WriteTexture(int width, ByteView texels, std::span<const Rgba> palette);
// The same from a picture over black, reduced to 256 colours.
Bytes WriteTexture(const Image& image, Dither dither);

}  // namespace vanteris::bake
