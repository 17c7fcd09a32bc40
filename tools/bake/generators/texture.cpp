#include "bake/drawing.h"
#include "bake/texture_writer.h"

namespace vanteris::bake {
namespace {

// Clouds are drawn from their indexes alone; the greys are for whoever opens the file.
Bytes WriteOpacity(const Image& image) {
    Bytes texels;
    for (const Rgba& pixel : image.pixels) texels.push_back(pixel.a);
    std::vector<Rgba> greys;
    for (int index = 0; index < PaletteSize; ++index) {
        const auto grey = static_cast<std::uint8_t>(index);
        greys.push_back({grey, grey, grey, 255});
    }
    return WriteTexture(image.width, texels, greys);
}

Bytes BakeTexture(const Recipe& recipe) {
    const Image image = DrawOnlyFrame(recipe).image;
    const bool opacity = recipe.Choice("format", {"colour", "opacity"}) == 1;
    return opacity ? WriteOpacity(image) : WriteTexture(image, DitherOf(recipe));
}

const Generator texture("texture", BakeTexture);

}  // namespace
}  // namespace vanteris::bake
