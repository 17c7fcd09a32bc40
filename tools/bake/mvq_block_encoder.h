#pragma once

#include <array>
#include <cstdint>

#include "bake/image.h"
#include "base/bytes.h"
#include "engine/video/mvq_dct.h"

namespace vanteris::bake {

// Row by row. The encoder ignores alpha.
using PixelBlock = std::array<Rgba, MvqBlockArea>;

// Writes the coefficient stream of one frame.
class MvqBlockEncoder {
public:
    explicit MvqBlockEncoder(int quality);

    // The block's number in the frame decides its grain, which therefore stands still in a clip.
    void Add(const PixelBlock& block, int number);
    Bytes Stream() const;

private:
    bool grain_;
    Bytes nibbles_;
    // What turns a coefficient into the value to store, for each component and place.
    std::array<std::array<float, MvqBlockArea>, MvqComponents> factors_;
};

}  // namespace vanteris::bake
