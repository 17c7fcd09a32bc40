/*
 * Turns 16-bit pixels into the 32-bit ones of a cairo image and has cairo write them as a PNG.
 */
#include "common/png.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/window.h"

namespace vanteris::tools {

bool WritePng(const std::string& path, std::span<const std::uint16_t> pixels, int width, int height) {
    // The product is taken in 64 bits, so that it cannot overflow an int.
    if (width <= 0 || height <= 0 || std::ssize(pixels) != std::int64_t{width} * height) return false;
    std::vector<std::uint32_t> colours(pixels.size());
    std::ranges::transform(pixels, colours.begin(), platform::ToRgb888);

    const int stride = width * static_cast<int>(sizeof(std::uint32_t));
    // The surface borrows the memory of `colours`, which has to outlive it. If it cannot be made,
    // cairo returns one in an error state and the write below fails.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(colours.data()),
                                            CAIRO_FORMAT_RGB24, width, height, stride),
        cairo_surface_destroy);
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace vanteris::tools
