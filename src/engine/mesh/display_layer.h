#pragma once

// A second way to the window, with a depth buffer and triangles, all in memory. The game's screens do not use
// it. Its drawing does nothing while the window is minimised.

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/blitters.h"
#include "engine/mesh/bitmap.h"
#include "engine/mesh/mesh.h"

namespace vanteris {

// The bits of red, green and blue in a surface's pixels. Each has five or more.
using ColourMasks = std::array<std::uint16_t, 3>;
constexpr ColourMasks Rgb555Masks = {0x7C00, 0x03E0, 0x001F};
constexpr ColourMasks Rgb565Masks = {0xF800, 0x07E0, 0x001F};

struct ColouredVertex {
    MeshVertex vertex;
    MeshColour colour;
    float alpha = 1;
};

class DisplayLayer {
public:
    explicit DisplayLayer(const ColourMasks& masks = Rgb555Masks);

    Pixel ToSurface(Pixel rgb555) const;
    Pixel FromSurface(Pixel surface) const;

    // The back surface, in its own format. Locking twice is locking once; a locked surface is not presented.
    ScreenBuffer& Lock();
    void Unlock() { locked_ = false; }
    void Present();
    const ScreenBuffer& Front() const { return surfaces_->front; }

    // Between the back surface and the same place of an RGB555 frame.
    void ReadRect(const Rect& rect, ScreenBuffer& frame) const;
    void WriteRect(const Rect& rect, const ScreenBuffer& frame);
    // The whole of it, at half brightness.
    void ReadScreen(ScreenBuffer& frame) const;

    void Fill(Rgb colour);
    void DrawText(std::string_view text, int x, int y, Rgb colour);
    void DrawEllipse(const Rect& bounds, Rgb colour);
    // Lets any of the engine's drawing routines, which know only RGB555, paint within `area`.
    void DrawWithEngine(const Rect& area, const std::function<void(ScreenBuffer&)>& draw);

    Matrix4 world = Matrix4Identity;
    Matrix4 view = Matrix4Identity;
    Matrix4 projection;  // sees 90 degrees across, from 1 to 1000 away

    // The handle names the picture for as long as someone else keeps it.
    int RegisterTexture(std::weak_ptr<const Bitmap> picture);
    void ClearDepth();
    // Lit from the eye. A face that names a missing vertex is left out.
    void DrawTriangles(std::span<const MeshVertex> vertices, std::span<const MeshFace> faces,
                       const Material& material);
    void DrawTriangles(std::span<const ColouredVertex> vertices, std::span<const MeshFace> faces,
                       const Material& material);

private:
    struct Surfaces {
        ScreenBuffer front, back, depth, shadow;
    };

    static bool Minimised() { return VisibleDib() == nullptr; }

    std::unique_ptr<Surfaces> surfaces_ = std::make_unique<Surfaces>();
    std::array<int, 3> shifts_{};  // of the five highest bits of each component
    bool locked_ = false;
    std::vector<std::weak_ptr<const Bitmap>> textures_;
};

}  // namespace vanteris
