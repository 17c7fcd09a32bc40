// The display layer's triangle drawer.

#include <algorithm>
#include <cmath>

#include "base/saturate.h"
#include "engine/mesh/display_layer.h"

namespace vanteris {
namespace {

// With white materials, a vertex facing the eye has brightness 0.35 + 0.65 = 1, and one seen
// edge-on 0.35.
constexpr double AmbientShare = 0.35;
constexpr double HalfWidth = ScreenWidth / 2.0;
constexpr double HalfHeight = ScreenHeight / 2.0;

// Everything that varies across a triangle, so that one blend serves clipping and filling.
enum Attribute { X, Y, Z, W, U, V, Red, Green, Blue, Alpha, AttributeCount };
using Corner = std::array<double, AttributeCount>;
using Triangle = std::array<Corner, 3>;

Corner Blend(const Triangle& corners, const std::array<double, 3>& weights) {
    Corner blend{};
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < AttributeCount; ++i) blend[i] += corners[k][i] * weights[k];
    }
    return blend;
}

Corner MakeCorner(const ColouredVertex& source, const Matrix4& toView, const Matrix4& projection,
                  const Material& material) {
    const Vector3 seen = TransformPoint(toView, source.vertex.position);
    // The light shines from the eye, which is the origin of view space. A normal turned towards it
    // gives a negative dot product; one turned away counts as 0 and leaves only the ambient part.
    const double facing =
        std::max(0.0F, -Vector3Dot(RotateNormal(toView, source.vertex), Vector3Normalize(seen)));
    const auto lit = [&](float MeshColour::*component) {
        return source.colour.*component * (AmbientShare * material.ambient.*component +
                                           (1 - AmbientShare) * facing * material.diffuse.*component);
    };
    const auto [x, y, z] = TransformPoint(projection, seen);
    // TransformPoint returns three components, so w is worked out here from the projection's
    // fourth column.
    const float w =
        Vector3Dot(seen, {projection[0][3], projection[1][3], projection[2][3]}) + projection[3][3];
    return {x,
            y,
            z,
            w,
            source.vertex.u,
            source.vertex.v,
            lit(&MeshColour::red),
            lit(&MeshColour::green),
            lit(&MeshColour::blue),
            source.alpha};
}

// What lies beyond the near plane: no corner, three or four.
std::vector<Corner> CutAtNearPlane(const Triangle& triangle) {
    // Walks round the edges, keeping corners with z of at least 0 and adding one wherever an edge
    // crosses the plane.
    std::vector<Corner> polygon;
    for (int k = 0; k < 3; ++k) {
        const Corner& from = triangle[k];
        const Corner& to = triangle[(k + 1) % 3];
        if (from[Z] >= 0) polygon.push_back(from);
        if ((from[Z] >= 0) == (to[Z] >= 0)) continue;
        // From z = -1 to z = 3 this is 0.25, and the blended z is -0.75 + 0.75 = 0. The signs
        // differ here, so the divisor cannot be 0.
        const double along = from[Z] / (from[Z] - to[Z]);
        polygon.push_back(Blend({from, to, to}, {1 - along, along, 0}));
    }
    return polygon;
}

// Calls `plot(x, y, attributes)` for each pixel whose centre the triangle covers.
template <class Plot>
void Scan(const Triangle& triangle, Plot plot) {
    std::array<double, 3> xs{};
    std::array<double, 3> ys{};
    for (int k = 0; k < 3; ++k) {
        // Written as a negation so that a NaN is rejected too. One such corner drops the whole
        // triangle, as the divisions below need a positive w.
        if (!(triangle[k][W] > 0)) return;
        // Both axes have the scale of the width, so pixels are square.
        xs[k] = HalfWidth + HalfWidth * triangle[k][X] / triangle[k][W];
        ys[k] = HalfHeight - HalfWidth * triangle[k][Y] / triangle[k][W];
    }
    // Twice the signed area of the triangle formed by the point and the two corners other than k.
    // Divided by the whole area, it is the weight of corner k.
    const auto areaOpposite = [&](int k, double x, double y) {
        const int a = (k + 1) % 3;
        const int b = (k + 2) % 3;
        return (xs[a] - x) * (ys[b] - y) - (xs[b] - x) * (ys[a] - y);
    };
    // At corner 0 itself the opposite area is that of the whole triangle. Its sign depends on the
    // winding, but dividing by it cancels that, so both windings are drawn.
    const double area = areaOpposite(0, xs[0], ys[0]);
    // Rejects zero, vanishing, infinite and NaN areas before they are divided by.
    if (!std::isnormal(area)) return;

    const int left = std::max(Saturate(std::ranges::min(xs)), 0);
    const int right = std::min(Saturate(std::ranges::max(xs)), ScreenWidth - 1);
    const int bottom = std::min(Saturate(std::ranges::max(ys)), ScreenHeight - 1);
    for (int y = std::max(Saturate(std::ranges::min(ys)), 0); y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Dividing by w corrects the weights for perspective.
            std::array<double, 3> weights{};
            for (int k = 0; k < 3; ++k)
                weights[k] = areaOpposite(k, x + 0.5, y + 0.5) / area / triangle[k][W];
            // A centre exactly on an edge has a weight of 0 and is still plotted, so triangles
            // sharing that edge both reach it.
            if (std::ranges::min(weights) < 0) continue;
            // Brings the weights back to a sum of 1. Halfway between corners with w of 1 and 3,
            // the weights 0.5 and 0.167 become 0.75 and 0.25, favouring the nearer corner.
            const double sum = weights[0] + weights[1] + weights[2];
            plot(x, y, Blend(triangle, {weights[0] / sum, weights[1] / sum, weights[2] / sum}));
        }
    }
}

// Filtered between the four nearest texels; the picture repeats.
std::array<double, 3> Sample(const Bitmap& picture, double u, double v) {
    // Adding 1 keeps the position positive for the remainders below, and the 0.5 puts texel
    // centres on whole numbers. With a width of 4 and u = 0, x is 3.5, so columns 3 and 0 each
    // count half.
    const double x = (u - std::floor(u) + 1) * picture.width - 0.5;
    const double y = (v - std::floor(v) + 1) * picture.height - 0.5;
    const int left = Saturate(x);
    const int top = Saturate(y);
    std::array<double, 3> colour{};
    for (int row : {top, top + 1}) {
        for (int column : {left, left + 1}) {
            const double weight = (1 - std::abs(x - column)) * (1 - std::abs(y - row));
            const Rgb& texel = picture.pixels[row % picture.height * picture.width + column % picture.width];
            colour = {colour[0] + texel.red * weight, colour[1] + texel.green * weight,
                      colour[2] + texel.blue * weight};
        }
    }
    return colour;
}

Pixel Shade(const Corner& at, const Bitmap* picture) {
    // Without a picture the base is white, so the lit vertex colour shows alone.
    const auto base = picture ? Sample(*picture, at[U], at[V]) : std::array<double, 3>{255, 255, 255};
    const auto level = [&](int k) { return std::clamp(Saturate(base[k] * at[Red + k] + 0.5), 0, 255); };
    return MakePixel(level(0), level(1), level(2));
}

}  // namespace

void DisplayLayer::DrawTriangles(std::span<const MeshVertex> vertices, std::span<const MeshFace> faces,
                                 const Material& material) {
    std::vector<ColouredVertex> white;
    for (const MeshVertex& vertex : vertices) white.push_back({vertex});
    DrawTriangles(white, faces, material);
}

void DisplayLayer::DrawTriangles(std::span<const ColouredVertex> vertices, std::span<const MeshFace> faces,
                                 const Material& material) {
    if (Minimised()) return;
    const int handle = material.textureHandle;
    // Handles count from 1. An unknown or released one gives null and an untextured triangle,
    // while a live one is held until drawing ends.
    const auto picture =
        handle >= 1 && handle <= std::ssize(textures_) ? textures_[handle - 1].lock() : nullptr;
    const auto plot = [&](int x, int y, const Corner& at) {
        const int depth = Saturate(at[Z] / at[W] * 0xFFFF);
        // An equal depth passes, so of two surfaces at the same depth the later one is drawn over
        // the earlier. The new depth is stored whatever the opacity.
        if (depth > surfaces_->depth.At(x, y)) return;
        surfaces_->depth.At(x, y) = static_cast<Pixel>(std::max(depth, 0));
        Pixel& pixel = surfaces_->back.At(x, y);
        // Opacity has 33 steps: an alpha of 0.5 gives 16, and 32 is fully opaque.
        const int opacity = std::clamp(Saturate(at[Alpha] * 32 + 0.5), 0, 32);
        pixel = ToSurface(Tint(FromSurface(pixel), Shade(at, picture.get()), opacity));
    };

    // Row vectors meet the left matrix first, so the world transform comes before the view.
    const Matrix4 toView = Matrix4Multiply(world, view);
    std::vector<Corner> corners;
    for (const ColouredVertex& vertex : vertices)
        corners.push_back(MakeCorner(vertex, toView, projection, material));
    for (const MeshFace& face : faces) {
        // A face naming a vertex that is not there is skipped.
        if (std::ranges::max(face) >= corners.size()) continue;
        const std::vector<Corner> polygon =
            CutAtNearPlane({corners[face[0]], corners[face[1]], corners[face[2]]});
        // Four corners make a fan of two triangles, 0-1-2 and 0-2-3; an empty polygon draws
        // nothing.
        for (std::size_t k = 2; k < polygon.size(); ++k) Scan({polygon[0], polygon[k - 1], polygon[k]}, plot);
    }
}

}  // namespace vanteris
