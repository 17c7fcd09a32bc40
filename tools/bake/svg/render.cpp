/*
 * Turns an SVG document into a picture with a hot spot. A document without <layer> elements is
 * rasterised in one go. Otherwise it is cut into layers, each is rasterised as a document of its
 * own, and cairo paints them in document order with their transform, opacity and blend. Both ways
 * share the view box and the oversampled size that the constructor works out, and both end in
 * `ToImage`, which shrinks the result. Shared definitions must all be gathered before the first
 * layer is painted.
 */
#include "bake/svg/render.h"

#include <algorithm>
#include <cmath>

#include "bake/error.h"
#include "bake/script/markup.h"
#include "bake/script/value.h"
#include "bake/svg/surface.h"
#include "bake/svg/transform.h"
#include "base/saturate.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

struct Box {
    double x, y, width, height;
};

Box ParseBox(std::string_view text) {
    const std::vector<double> n = ParseNumbers(text);
    // Sizes must be above zero because the scales below divide by them.
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0)
        throw BakeError(Format("\"%s\" is not x y width height", text));
    return {n[0], n[1], n[2], n[3]};
}

double NumberOr(const Tag& tag, std::string_view attribute, double fallback) {
    const auto text = tag.Find(attribute);
    return text ? Value(std::string(*text)).Number() : fallback;
}

int Pixels(double length) { return Saturate(std::round(length)); }

cairo_operator_t ParseBlend(std::string_view name) {
    if (name == "normal") return CAIRO_OPERATOR_OVER;
    if (name == "add") return CAIRO_OPERATOR_ADD;
    if (name == "screen") return CAIRO_OPERATOR_SCREEN;
    if (name == "multiply") return CAIRO_OPERATOR_MULTIPLY;
    if (name == "atop") return CAIRO_OPERATOR_ATOP;
    if (name == "erase") return CAIRO_OPERATOR_DEST_OUT;
    throw BakeError(Format("there is no blend \"%s\"", name));
}

// Moves the <defs> of `text` to `definitions` and gives the rest.
std::string TakeDefinitions(std::string_view text, std::string& definitions) {
    std::string rest;
    while (const auto found = FindElement(text, "defs")) {
        rest += found->before;
        definitions += found->inside;
        // The search goes on after the element just found, so the text that is left keeps its
        // order.
        text = found->after;
    }
    return rest.append(text);
}

struct Layer {
    Tag tag;
    std::string content;
};

class Renderer {
public:
    Renderer(const Element& root, const SvgOptions& options) : root_(root), options_(options) {
        const auto viewBox = root.tag.Find("viewBox");
        // Without a view box, one unit is one pixel of the stated width and height, and the origin
        // is the top left corner.
        view_ =
            ParseBox(viewBox ? *viewBox : Format("0 0 %s %s", root.tag.Get("width"), root.tag.Get("height")));
        // Rounded before it is multiplied, so that `ToImage` divides without a remainder: a width
        // of 10.4 at an oversample of 4 gives 40, not 42.
        width_ = Pixels(NumberOr(root.tag, "width", view_.width)) * options.oversample;
        height_ = Pixels(NumberOr(root.tag, "height", view_.height)) * options.oversample;
    }

    Picture Render() {
        const Surface surface =
            FindElement(root_.inside, "layer")
                ? Compose()
                : Rasterise(Document(view_, root_.inside), width_, height_, options_.element);
        Image image = ToImage(surface, options_.oversample);
        // The origin lies -x units from the left edge. With a view box of "-16 -16 32 32" and an
        // image 64 wide, that is 16 * 64 / 32 = 32.
        const int hotX = Pixels(-view_.x * image.width / view_.width);
        const int hotY = Pixels(-view_.y * image.height / view_.height);
        return {std::move(image), hotX, hotY};
    }

private:
    // The root's other attributes are kept, for the content to inherit.
    std::string Document(const Box& box, std::string_view content) const {
        // These are written anew or left out. Copied as well, they would appear twice or bring
        // back the size of the whole picture.
        constexpr std::string_view Replaced[] = {"xmlns", "width", "height", "viewBox",
                                                 "preserveAspectRatio"};
        // Without "none", a box whose shape differs a little from the rounded pixel size would be
        // centred with a margin instead of filling the surface.
        std::string document = Format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" preserveAspectRatio="none")",
            box.x, box.y, box.width, box.height);
        for (const auto& [name, value] : root_.tag.attributes) {
            if (std::ranges::count(Replaced, name) == 0) document += Format(" %s=\"%s\"", name, value);
        }
        return document.append(">").append(content).append("</svg>");
    }

    Surface Compose() {
        if (!options_.element.empty()) throw BakeError("a picture in layers can only be drawn whole");
        // What lies between layers is a layer too.
        std::vector<Layer> layers;
        std::string_view rest = root_.inside;
        while (const auto found = FindElement(rest, "layer")) {
            // The empty tag gives this text the default opacity, transform, box and blend.
            // Definitions inside a <layer> are not taken out: they stay in its content, for that
            // layer alone.
            layers.push_back({{}, TakeDefinitions(found->before, definitions_)});
            layers.push_back({found->tag, std::string(found->inside)});
            rest = found->after;
        }
        layers.push_back({{}, TakeDefinitions(rest, definitions_)});

        Surface surface = NewSurface(width_, height_);
        // Painting waits until the whole document is cut up, so a layer may refer to definitions
        // that come after it.
        for (const Layer& layer : layers) {
            // Content without a tag is mere blanks or text between layers and would draw nothing.
            if (layer.content.find('<') != std::string::npos) Paint(layer, surface);
        }
        return surface;
    }

    void Paint(const Layer& layer, const Surface& target) const {
        const double opacity = NumberOr(layer.tag, "opacity", 1);
        const cairo_matrix_t motion = ParseTransform(layer.tag.Find("transform").value_or(""));
        // A determinant near zero flattens the layer to a line or a point. Cairo needs matrices
        // that it can invert, and would put the canvas into an error state.
        if (opacity <= 0 || std::abs(motion.xx * motion.yy - motion.xy * motion.yx) < 1e-6) return;

        const Box box = layer.tag.Find("box") ? ParseBox(layer.tag.Get("box")) : view_;
        const double resolution = NumberOr(layer.tag, "resolution", 1);
        // A box 50 wide at resolution 0.5, in a view 100 wide drawn at 400 pixels, gets 50 * 0.5 *
        // 400 / 100 = 100 pixels.
        const int width = Pixels(box.width * resolution * width_ / view_.width);
        const int height = Pixels(box.height * resolution * height_ / view_.height);
        // Opacity, transform and blend are not part of this document, so layers that differ only
        // in those share one drawing.
        const Surface drawn =
            RasteriseOnce(Document(box, "<defs>" + definitions_ + "</defs>" + layer.content), width, height);
        const Surface source = ViewOf(drawn);

        const Canvas owner = NewCanvas(target);
        cairo_t* canvas = owner.get();
        // Cairo applies the last call to a point first. Read upwards: pixels of the layer become
        // units of its box, move to the box's corner, go through the layer's transform, and then
        // pass from the view to pixels of the target.
        cairo_scale(canvas, width_ / view_.width, height_ / view_.height);
        cairo_translate(canvas, -view_.x, -view_.y);
        cairo_transform(canvas, &motion);
        cairo_translate(canvas, box.x, box.y);
        cairo_scale(canvas, box.width / width, box.height / height);
        // Padded and clipped, so that an enlarged layer does not fade at its edges.
        cairo_rectangle(canvas, 0, 0, width, height);
        cairo_clip(canvas);
        cairo_set_source_surface(canvas, source.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
        cairo_set_operator(canvas, ParseBlend(layer.tag.Find("blend").value_or("normal")));
        cairo_paint_with_alpha(canvas, opacity);
    }

    const Element& root_;
    const SvgOptions& options_;
    Box view_{};
    int width_ = 0;
    int height_ = 0;
    std::string definitions_;
};

}  // namespace

Picture RenderSvg(std::string_view document, const SvgOptions& options) {
    if (options.oversample < 1 || options.oversample > 8) throw BakeError("oversample runs from 1 to 8");
    const auto root = FindElement(document, "svg", true);
    if (!root) throw BakeError("there is no <svg> element");
    return Renderer(*root, options).Render();
}

}  // namespace vanteris::bake
