/*
 * Encodes drawn frames as MVQ: a single picture for a still, or one frame after another, in the
 * recipe's order, for a clip. Pictures are flattened onto black first, except in an overlay clip,
 * whose alpha reaches the writer.
 */
#include "bake/colour.h"
#include "bake/drawing.h"
#include "bake/mvq_writer.h"

namespace vanteris::bake {
namespace {

Image OverBlack(Image image) {
    for (Rgba& pixel : image.pixels) {
        // Alpha serves only as the weight; both colours go in opaque, so the result is opaque.
        if (pixel.a != 255) pixel = Mix({0, 0, 0, 255}, {pixel.r, pixel.g, pixel.b, 255}, pixel.a / 255.0);
    }
    return image;
}

Bytes BakeStill(const Recipe& recipe) {
    return WriteMvqStill(OverBlack(DrawOnlyFrame(recipe).image), recipe.Get("quality", BestMvqQuality).Int());
}

Bytes BakeClip(const Recipe& recipe) {
    const MvqClipOptions options{recipe.Get("quality", MvqClipOptions().quality).Int(),
                                 recipe.Get("overlay", 0).Flag(), recipe.Get("last", 0).Int()};
    MvqClipWriter writer(options);
    for (const Recipe& frame : recipe.Frames()) {
        Image image = DrawFrame(frame).image;
        writer.Add(options.overlay ? std::move(image) : OverBlack(std::move(image)));
    }
    return writer.Finish();
}

const Generator still("still", BakeStill);
const Generator clip("clip", BakeClip);

}  // namespace
}  // namespace vanteris::bake
