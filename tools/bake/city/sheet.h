#pragma once

#include <map>

#include "bake/city/render.h"
#include "bake/sprite_writer.h"

namespace vanteris::bake::city {

// Gathers the frames of a sprite set.
class Sheet {
public:
    // Throws `BakeError` for a frame so large that the city view would stop drawing it while part of it
    // shows.
    void Paint(const Piece& piece, const std::function<Picture(int variant)>& paint);
    // The piece and its shadows.
    void Build(const Piece& piece, const std::function<void(Model& model, int variant)>& build);
    Bytes Write(std::span<const Piece> set, SpriteFormat format) const;

private:
    void Add(const Piece& piece, int variant, Picture frame);

    std::map<int, Picture> frames;  // by id
};

}  // namespace vanteris::bake::city
