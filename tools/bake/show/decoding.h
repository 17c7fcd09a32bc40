#pragma once

#include <string>
#include <vector>

#include "bake/image.h"
#include "base/bytes.h"

namespace vanteris::bake {

struct ShownFrame {
    int number = 0;
    Image image;
    std::string remark;
};

// The frames of a .spr, .mvq or .tga file as the game's own decoders show them over `backdrop`: those that
// are `wanted`, or else all of a sprite's and a dozen of a clip's. Throws `BakeError` for a damaged file.
std::vector<ShownFrame> DecodeFrames(const std::string& name, ByteView file, Rgba backdrop,
                                     const std::vector<int>& wanted = {});

}  // namespace vanteris::bake
