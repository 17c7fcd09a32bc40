/*
 * Draws plain SVG documents on cairo surfaces with librsvg and turns the surfaces into images.
 * `Rasterise` checks the references in the text, loads it and renders it, and errors of the
 * library become a `BakeError` that quotes the offending line. `RasteriseOnce` puts a store shared
 * by all threads in front of it, keyed by the document's digest and the size. The store holds
 * futures rather than finished surfaces, so a drawing can be found there while it is still under
 * way. `ToImage` is the last step: it averages pixels and undoes cairo's premultiplied alpha.
 */
#include "bake/svg/surface.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <future>
#include <list>
#include <mutex>
#include <set>

#include "bake/digest.h"
#include "bake/error.h"
#include "base/bytes.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

constexpr int MaxSide = 8192;
// At 4 bytes a pixel this is 192 million bytes.
constexpr std::size_t KeptPixels = 48'000'000;

// The message, with the line that it complains of: its number means little once a template is expanded.
[[noreturn]] void Fail(GError* error, std::string_view document) {
    // The text is copied out first, since the next call frees the error.
    std::string message = error ? error->message : "cannot draw the picture";
    g_clear_error(&error);
    std::erase(message, '\n');
    if (const std::size_t at = message.find("on line "); at != std::string::npos) {
        for (int line = LeadingInt(message.substr(at + 8)); line > 1; --line) {
            document.remove_prefix(document.find('\n') + 1);
        }
        message += Format(" in: %s", Trim(document.substr(0, document.find('\n'))).substr(0, 200));
    }
    throw BakeError(message);
}

std::set<std::string_view> NamesAfter(std::string_view document,
                                      std::initializer_list<std::string_view> marks) {
    std::set<std::string_view> names;
    for (std::string_view mark : marks) {
        for (auto at = document.find(mark); at != std::string_view::npos; at = document.find(mark, at)) {
            at += mark.size();
            // A name ends at a quote or a bracket, which serves both id="a" and url(#a). The names
            // are views into the document, so it must outlive the set.
            names.insert(document.substr(at, document.find_first_of("\"')", at) - at));
        }
    }
    return names;
}

// The renderer would silently leave out whatever refers to a misspelt name, or to a filter that it lacks.
void CheckReferences(std::string_view document) {
    if (document.find("<feDropShadow") != std::string_view::npos) {
        throw BakeError("feDropShadow is not drawn everywhere: use feGaussianBlur and feOffset");
    }
    const auto ids = NamesAfter(document, {"id=\"", "id='"});
    for (std::string_view name : NamesAfter(document, {"url(#", "href=\"#"})) {
        if (!ids.contains(name)) throw BakeError(Format("nothing has the id \"%s\"", name));
    }
}

// Small glyphs must not depend on the desktop's settings.
void SetFontOptions(cairo_t* canvas) {
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(canvas, options.get());
}

// A store that drops the least recently used results once their pixels exceed `KeptPixels`. It
// knows sizes beforehand, so it can make room without waiting for a drawing.
class KeptSurfaces {
public:
    using Result = std::shared_future<Surface>;

    // The result kept under `key`, which is `fresh` if there was none.
    Result Keep(const std::string& key, std::size_t pixels, const Result& fresh) {
        const std::lock_guard lock(mutex_);
        if (const auto found = std::ranges::find(entries_, key, &Entry::key); found != entries_.end()) {
            // Splicing moves the node without copying it, so `found` stays valid for the next
            // line.
            entries_.splice(entries_.begin(), entries_, found);
            return found->result;
        }
        // The new size is counted first: with 40 million pixels kept, 20 million more make 60, and
        // entries go from the back until 48 or less remain. A result over the limit by itself
        // empties the list and is then kept alone. Whoever still holds a dropped surface keeps it
        // alive, as it is shared.
        for (pixels_ += pixels; pixels_ > KeptPixels && !entries_.empty(); entries_.pop_back()) {
            pixels_ -= entries_.back().pixels;
        }
        return entries_.emplace_front(Entry{key, pixels, fresh}).result;
    }

private:
    struct Entry {
        std::string key;
        std::size_t pixels;
        Result result;
    };

    std::mutex mutex_;
    std::list<Entry> entries_;  // The most recently used first.
    std::size_t pixels_ = 0;
};

}  // namespace

Surface NewSurface(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSide) {
        throw BakeError(Format("cannot draw a picture of %d x %d", width, height));
    }
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Canvas NewCanvas(const Surface& surface) { return {cairo_create(surface.get()), cairo_destroy}; }

// Only the cairo object is new: it points at the same pixels, which are not copied or owned by it.
Surface ViewOf(const Surface& surface) {
    cairo_surface_t* shared = surface.get();
    return {cairo_image_surface_create_for_data(cairo_image_surface_get_data(shared), CAIRO_FORMAT_ARGB32,
                                                cairo_image_surface_get_width(shared),
                                                cairo_image_surface_get_height(shared),
                                                cairo_image_surface_get_stride(shared)),
            cairo_surface_destroy};
}

Image ToImage(const Surface& surface, int oversample) {
    // Cairo asks for a flush before its pixels are read directly, as drawing may still be pending.
    cairo_surface_flush(surface.get());
    const std::uint8_t* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    Image image(cairo_image_surface_get_width(surface.get()) / oversample,
                cairo_image_surface_get_height(surface.get()) / oversample);
    const auto mean = [&](int x, int y) -> Rgba {
        unsigned b = 0, g = 0, r = 0, a = 0;
        for (int row = y * oversample; row < (y + 1) * oversample; ++row) {
            const std::uint8_t* pixel = data + row * stride + x * oversample * 4;
            for (int column = 0; column < oversample; ++column, pixel += 4) {
                // The format is a 32-bit word with alpha on top, which a little-endian machine
                // stores as blue, green, red, alpha.
                b += pixel[0];
                g += pixel[1];
                r += pixel[2];
                a += pixel[3];
            }
        }
        // A clear square has no colour to recover, and the division below would be by zero.
        if (a == 0) return {};
        // The sums are premultiplied, so dividing by the sum of alpha weighs each colour by its
        // opacity. One opaque red pixel among three clear ones gives 255 * 255 / 255 = 255 for
        // red, at an alpha of 255 / 4 = 63: the edge gets fainter but not darker.
        const float scale = 255.0F / a;
        const auto straight = [scale](unsigned sum) -> std::uint8_t {
            return std::min(sum * scale + 0.5F, 255.0F);
        };
        return {straight(r), straight(g), straight(b),
                static_cast<std::uint8_t>(a / (oversample * oversample))};
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.At(x, y) = mean(x, y);
    }
    return image;
}

Surface Rasterise(const std::string& document, int width, int height, const std::string& id) {
    CheckReferences(document);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(AsBytes(document).data(), document.size(), &error), g_object_unref);
    if (!handle) Fail(error, document);

    Surface surface = NewSurface(width, height);
    const Canvas canvas = NewCanvas(surface);
    SetFontOptions(canvas.get());
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const std::string fragment = "#" + id;
    // A null id stands for the whole document. The viewport covers the surface, so the picture is
    // scaled to fill it.
    if (!rsvg_handle_render_layer(handle.get(), canvas.get(), id.empty() ? nullptr : fragment.c_str(),
                                  &viewport, &error)) {
        Fail(error, document);
    }
    cairo_surface_flush(surface.get());
    return surface;
}

Surface RasteriseOnce(const std::string& document, int width, int height) {
    static KeptSurfaces kept;
    // Deferred: the first thread to ask draws it, and the others wait for that one.
    const auto fresh = std::async(std::launch::deferred, Rasterise, document, width, height, "").share();
    const std::string key = Format("%s %d %d", Digest(document), width, height);
    // `get` runs after `Keep` has let go of its lock, so different documents can be drawn at the
    // same time. A failure is kept like a result: later requests for the same key get the same
    // exception.
    return kept.Keep(key, static_cast<std::size_t>(width) * height, fresh).get();
}

}  // namespace vanteris::bake
