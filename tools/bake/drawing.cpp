/*
 * Turns one frame of a recipe into a picture, either by a registered painter or by expanding an
 * SVG template and rendering it. `DrawFrame` then works on the result in a fixed order: it clears
 * the faint pixels, trims the margins and sets the hot spot last. So the trim sees the cleared
 * pixels, and a given `hot` is measured in the trimmed picture.
 */
#include "bake/drawing.h"

#include <algorithm>

#include "bake/script/template.h"
#include "bake/svg/render.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

// Anything fainter is less than half of one of a sprite's 31 levels.
constexpr int FaintestAlpha = 5;

void PlaceHotSpot(Picture& picture, const Value& hot) {
    // The halves are whole numbers: the centre of a picture 15 wide is 7.
    const std::vector<Value> place =
        hot.Text() == "centre" ? std::vector<Value>{picture.image.width / 2, picture.image.height / 2}
                               : hot.List();
    if (place.size() != 2) throw BakeError("hot is either \"centre\" or two numbers");
    picture.hotX = place[0].Int();
    picture.hotY = place[1].Int();
}

}  // namespace

Picture Draw(const Recipe& recipe, std::string_view source) {
    if (source.starts_with('@')) {
        const Painter& painter = Painter::Named(source.substr(1));
        recipe.DependOnCode(painter.sourceFile);
        return painter.make(recipe);
    }
    const std::size_t mark = source.find('#');
    // Without a `#` the mark is `npos`, and this takes the whole source.
    const SourceFile& file = recipe.Read(source.substr(0, mark));
    // Lighting filters work in drawn pixels, so a template needs to know the factor.
    const int oversample = recipe.Get("oversample", 1).Int();
    const std::string document = ExpandTemplate(recipe.With({{"oversample", oversample}}), file);
    // Only rendering is wrapped; a fault from `ExpandTemplate` passes on without this prefix.
    try {
        const std::string element(mark == std::string_view::npos ? "" : source.substr(mark + 1));
        return RenderSvg(document, {oversample, element});
    } catch (const BakeError& error) {
        throw BakeError(Format("%s: %s", source, error.what()));
    }
}

Picture DrawFrame(const Recipe& frame) {
    Picture picture = Draw(frame, frame.Get("draw").Text());
    if (const int faintest = frame.Get("faintest", 0).Int(); faintest > 0) {
        for (Rgba& pixel : picture.image.pixels) {
            if (pixel.a < faintest) pixel = {};
        }
    }
    if (frame.Get("trim", 0).Flag()) picture = Trimmed(picture);
    if (frame.Has("hot")) PlaceHotSpot(picture, frame.Get("hot"));
    return picture;
}

Picture DrawOnlyFrame(const Recipe& recipe) {
    const std::vector<Recipe> frames = recipe.Frames();
    if (frames.size() != 1) throw BakeError(Format("the file holds one frame, not %d", frames.size()));
    return DrawFrame(frames.front());
}

Picture Trimmed(const Picture& picture) {
    const Image& image = picture.image;
    // `right` and `bottom` are exclusive. `left` and `top` start past the image so that the first
    // visible pixel sets them, and a `right` still 0 means that there was none.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y).a < FaintestAlpha) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {Image(1, 1)};
    // With 3 columns cut from the left, a hot spot at 10 moves to 7. It can become negative.
    Picture trimmed{Image(right - left, bottom - top), picture.hotX - left, picture.hotY - top};
    for (int y = top; y < bottom; ++y)
        std::copy_n(&image.At(left, y), right - left, &trimmed.image.At(0, y - top));
    return trimmed;
}

}  // namespace vanteris::bake
