#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace vanteris::test {

using Pixels = std::vector<Pixel>;

// A frame to draw on. It has a heap block to itself, so that the sanitizers see any write beyond it.
class CanvasTest : public testing::Test {
protected:
    static constexpr Pixel Grey = 0x4210;  // 16 levels of each component

    CanvasTest() { Clear(); }
    ~CanvasTest() override { ClipRect = {}; }

    void Clear(Pixel colour = Grey) { canvas.pixels.fill(colour); }
    int Painted() const { return ScreenPixels - static_cast<int>(std::ranges::count(canvas.pixels, Grey)); }

    Pixels Grab(const Rect& rect) const {
        Pixels pixels;
        for (int i = 0; i < rect.w * rect.h; ++i)
            pixels.push_back(canvas.At(rect.x + i % rect.w, rect.y + i / rect.w));
        return pixels;
    }

    // '#' where something was drawn, '.' elsewhere, and a blank between rows.
    std::string Shape(const Rect& rect) const {
        std::string shape;
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            if (y > rect.y) shape += ' ';
            for (Pixel pixel : Grab({rect.x, y, rect.w, 1})) shape += pixel == Grey ? '.' : '#';
        }
        return shape;
    }

    std::unique_ptr<ScreenBuffer> block = std::make_unique<ScreenBuffer>();
    ScreenBuffer& canvas = *block;
};

}  // namespace vanteris::test
