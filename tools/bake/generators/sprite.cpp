#include <algorithm>

#include "bake/colour.h"
#include "bake/drawing.h"
#include "bake/sprite_writer.h"

namespace vanteris::bake {
namespace {

std::vector<Picture> DrawFrames(const Recipe& recipe) {
    std::vector<Picture> pictures;
    for (const Recipe& frame : recipe.Frames()) pictures.push_back(DrawFrame(frame));
    return pictures;
}

Bytes BakeSprite(const Recipe& recipe) {
    const int format = recipe.Choice("format", {"colour", "tintable", "recolourable", "mask", "indexed"});
    return WriteSprite(DrawFrames(recipe), {static_cast<SpriteFormat>(format), DitherOf(recipe)});
}

// The palette of a recolourable sprite of the same frames, each entry keeping its brightness and its share
// of white but taking the hue of `tint`. No entry gets brighter, which blended pixels rely on.
Bytes BakeRecolouring(const Recipe& recipe) {
    const Rgba tint = ParseColour(recipe.Get("tint").Text());
    Palette palette = SpritePalette(DrawFrames(recipe), DitherOf(recipe));
    for (std::uint16_t& entry : palette) {
        const Rgba old = FromRgb555(entry);
        const int least = std::min<int>({old.r, old.g, old.b});
        const int most = std::max<int>({old.r, old.g, old.b});
        const auto level = [&](int share) { return (least + (most - least) * share / 255) >> 3; };
        entry = level(tint.r) << 10 | level(tint.g) << 5 | level(tint.b);
    }
    return WritePalette32(palette);
}

const Generator sprite("sprite", BakeSprite);
const Generator recolouring("recolouring", BakeRecolouring);

}  // namespace
}  // namespace vanteris::bake
