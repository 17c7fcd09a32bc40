/*
 * Decodes frames from a list of files, arranges them in rows on one page and writes that page as a
 * PNG. `DecodeCells` fills the cells, `Arrange` gives each its place and finds the page's size,
 * and `DrawCell` paints them. The order is fixed: the automatic zoom needs the decoded widths, the
 * places need the zoom, and the surface needs the finished page.
 */
#include "bake/show/sheet.h"

#include <algorithm>
#include <cmath>

#include "bake/disk.h"
#include "bake/error.h"
#include "bake/show/decoding.h"
#include "bake/svg/surface.h"
#include "base/text.h"
#include "engine/display.h"

namespace vanteris::bake {
namespace {

constexpr int WidestSheet = 1320;
constexpr int Gap = 6;
constexpr int LabelHeight = 12;
constexpr int LetterWidth = 5;

struct Cell {
    Image image;
    std::string label;
    Rect place;
};

std::vector<Cell> DecodeCells(const std::vector<std::string>& files, const SheetOptions& options) {
    std::vector<Cell> cells;
    for (const std::string& path : files) {
        const auto content = ReadDiskFile(path);
        if (!content) throw BakeError("cannot read " + path);
        // With several files, only the first cell of each carries the file's name. A path without
        // a slash is kept whole: `rfind` gives `npos`, and adding 1 wraps it to 0.
        std::string name = files.size() > 1 ? path.substr(path.rfind('/') + 1) + " " : "";
        for (ShownFrame& frame : DecodeFrames(path, AsBytes(*content), options.backdrop, options.frames)) {
            cells.push_back({std::move(frame.image), Format("%s%d: %s", name, frame.number, frame.remark)});
            name.clear();
        }
    }
    if (cells.empty()) throw BakeError("there is no such frame");
    return cells;
}

// In rows, like words on a page. Gives the page.
Rect Arrange(std::vector<Cell>& cells, double zoom) {
    Rect page;
    int x = Gap;
    int top = 0;
    for (Cell& cell : cells) {
        const int width = static_cast<int>(std::ceil(cell.image.width * zoom));
        const int height = static_cast<int>(std::ceil(cell.image.height * zoom));
        // The first cell of a row stays there however wide it is. Of three pictures 640 wide at
        // zoom 1, the second ends at 652 + 640 = 1292, but the third would start at 1298 and so
        // opens a new row.
        if (x > Gap && x + width > WidestSheet) {
            x = Gap;
            top = page.h;
        }
        cell.place = {x, top + LabelHeight, width, height};
        x += std::max<int>(width, LetterWidth * cell.label.size()) + Gap;
        page.w = std::max(page.w, x);
        page.h = std::max(page.h, top + LabelHeight + height + Gap);
    }
    return page;
}

// Blue, green, red, alpha is the byte order of Cairo's 32-bit pixels on a little-endian machine.
// Cairo expects colours already multiplied by alpha, which changes nothing for opaque pixels.
Surface FromOpaqueImage(const Image& image) {
    Surface surface = NewSurface(std::max(image.width, 1), std::max(image.height, 1));
    std::uint8_t* data = cairo_image_surface_get_data(surface.get());
    for (const Rgba& pixel : image.pixels)
        data = std::ranges::copy(std::array{pixel.b, pixel.g, pixel.r, pixel.a}, data).out;
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void DrawCell(cairo_t* canvas, const Cell& cell, double zoom) {
    cairo_set_source_rgb(canvas, 0.8, 0.8, 0.8);
    cairo_move_to(canvas, cell.place.x, cell.place.y - 3);
    cairo_show_text(canvas, cell.label.c_str());

    const Surface picture = FromOpaqueImage(cell.image);
    cairo_save(canvas);
    cairo_translate(canvas, cell.place.x, cell.place.y);
    cairo_scale(canvas, zoom, zoom);
    cairo_set_source_surface(canvas, picture.get(), 0, 0);
    // The filter belongs to the pattern that the call above made, so it can only be set after it.
    if (zoom >= 1) cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_NEAREST);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

}  // namespace

void WriteSheet(const std::vector<std::string>& files, const std::string& png, const SheetOptions& options) {
    std::vector<Cell> cells = DecodeCells(files, options);
    const auto fullScreens =
        std::ranges::count(cells, ScreenWidth, [](const Cell& c) { return c.image.width; });
    const double zoom = options.zoom > 0 ? options.zoom : fullScreens > 4 ? 0.5 : 1;
    const Rect page = Arrange(cells, zoom);

    const Surface sheet = NewSurface(page.w, page.h);
    const Canvas canvas = NewCanvas(sheet);
    cairo_paint(canvas.get());
    cairo_select_font_face(canvas.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), 8);
    for (const Cell& cell : cells) DrawCell(canvas.get(), cell, zoom);
    if (cairo_surface_write_to_png(sheet.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw BakeError("cannot write " + png);
    }
}

}  // namespace vanteris::bake
