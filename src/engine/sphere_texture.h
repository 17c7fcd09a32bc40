#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/blend.h"
#include "engine/display.h"
#include "engine/tga.h"

namespace vanteris {

// A picture in longitude and latitude, seen as a turning globe. Which texel each pixel of the disc shows is
// worked out once; turning only shifts that index. Angles are in radians.
class SphereTexture {
public:
    // Nothing, and reported as missing data, for a data file that is missing or is no texture.
    static std::optional<SphereTexture> Load(std::string_view name, int discWidth, int discHeight);
    SphereTexture(IndexedImage image, int discWidth, int discHeight);

    const IndexedImage& Image() const { return image_; }
    void SetRotation(double angle);

    void SetKeyColour(Pixel colour);  // enables it too
    void EnableKeyColour() { keyEnabled_ = true; }
    Pixel GetKeyColour() const { return keyColour_; }
    void SetPaletteEntry(std::uint8_t index, Pixel colour) { image_.palette[index] = colour; }
    // Adds a level, of either sign, to each component, within 0 to 31.
    void AdjustPaletteEntry(std::uint8_t index, Levels by);

    // (x, y) is the top-left corner of the disc. The drawers clip to the screen, not to `ClipRect`.
    void Draw(ScreenBuffer& destination, int x, int y) const;
    // `alpha` is the share of the destination. The key colour is left out, enabled or not.
    void DrawBlended(ScreenBuffer& destination, int x, int y, float alpha) const;
    // A veil of the tint, as dense as each texel's index is high; tint 0 draws the texture itself, opaque.
    // The disc's last row and first column are left out.
    void DrawShaded(ScreenBuffer& destination, int x, int y, Pixel tint) const;

    void Fill(std::uint8_t index);
    // Wraps round the seam and over the poles. A texel that is not 0 changes on even columns only, so discs
    // that overlap show as stripes.
    void PlotTexel(int u, int v, std::uint8_t index);
    void PaintDisc(double longitude, double latitude, std::uint8_t index, double radiusAngle);

private:
    double Column(double longitude) const;
    double Row(double latitude) const;
    void MapRows(int rise);
    template <class Paint>
    void ForEachPixel(ScreenBuffer& destination, int x, int y, const Rect& part, Paint paint) const;

    IndexedImage image_;
    Rect disc_;
    std::vector<std::uint32_t> lookup_;  // 0 outside the disc
    std::uint32_t rotation_ = 0;
    bool keyEnabled_ = false;
    Pixel keyColour_ = 0;
};

}  // namespace vanteris
