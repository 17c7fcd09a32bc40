#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "bake/image.h"

namespace vanteris::bake {

using Surface = std::shared_ptr<cairo_surface_t>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Transparent.
Surface NewSurface(int width, int height);
Canvas NewCanvas(const Surface& surface);
// Each pixel is the mean of a square of `oversample` by `oversample`.
Image ToImage(const Surface& surface, int oversample);

// Draws a plain SVG document over the whole of a new surface: all of it, or only the element named `id`.
Surface Rasterise(const std::string& document, int width, int height, const std::string& id);
// The same for a whole document, but the latest results are kept, for every thread. Never draw on them.
Surface RasteriseOnce(const std::string& document, int width, int height);
// Lets one thread read a surface that others are reading too. `surface` must outlive the result.
Surface ViewOf(const Surface& surface);

}  // namespace vanteris::bake
