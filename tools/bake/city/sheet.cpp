/*
 * Collects finished frames under their sprite ids and writes them out as one sprite. Paint and
 * Build make a frame for each variant of a piece and pass it to Add, which checks its size; Build
 * also files the shadow under the ids of the piece's shadow counterpart. Write comes last, as it
 * looks up every frame of the set.
 */
#include "bake/city/sheet.h"

#include "base/text.h"

namespace vanteris::bake::city {
namespace {

constexpr int MostLeft = 210, MostRight = 300, MostAbove = 120, MostBelow = 200;

}  // namespace

void Sheet::Add(const Piece& piece, int variant, Picture frame) {
    const int id = piece.firstId + variant;
    // Comes before the check, so the limits apply to the shifted point.
    frame.hotY += piece.anchorY;
    const bool fits = frame.hotX <= MostLeft && frame.image.width - frame.hotX <= MostRight &&
                      frame.hotY <= MostAbove && frame.image.height - frame.hotY <= MostBelow;
    if (!fits && piece.firstId != Yards.firstId) {
        throw BakeError(Format("sprite %d, of %d x %d with its point at %d, %d, reaches too far", id,
                               frame.image.width, frame.image.height, frame.hotX, frame.hotY));
    }
    frames[id] = std::move(frame);
}

void Sheet::Paint(const Piece& piece, const std::function<Picture(int variant)>& paint) {
    for (int variant = 0; variant < piece.variants; ++variant) Add(piece, variant, paint(variant));
}

void Sheet::Build(const Piece& piece, const std::function<void(Model& model, int variant)>& build) {
    Paint(piece, [&](int variant) {
        Model model(piece.firstId + variant);
        build(model, variant);
        Rendering rendering = Render(model);
        Add(piece.Shadows(), variant, std::move(rendering.shadow));
        return rendering.body;
    });
}

Bytes Sheet::Write(std::span<const Piece> set, SpriteFormat format) const {
    std::vector<Picture> ordered;
    for (const Piece& piece : set) {
        for (int variant = 0; variant < piece.variants; ++variant)
            ordered.push_back(frames.at(piece.firstId + variant));
    }
    return WriteSprite(ordered, {format});
}

}  // namespace vanteris::bake::city
