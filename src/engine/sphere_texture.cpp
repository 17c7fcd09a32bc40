/*
 * Draws an indexed longitude and latitude picture as a globe and paints discs on that picture. The
 * constructor fills `lookup_` with the texel index that each disc pixel shows, through `MapRows`.
 * The drawers all go through `ForEachPixel`, which clips, adds the rotation to the stored index
 * and hands the colour index to a small paint function. `PaintDisc` works on the texels by way of
 * `PlotTexel`, so its changes show at the next draw without a new lookup.
 */
#include "engine/sphere_texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/files.h"
#include "base/saturate.h"
#include "base/sphere_geometry.h"
#include "base/warnings.h"
#include "engine/clip.h"

namespace vanteris {
namespace {

constexpr double QuarterTurn = Pi / 2;

// The remainder takes the sign of the value in C++, so the divisor is added before a second
// remainder: -30 by 256 gives 226. The sum is made in 64 bits and cannot overflow for an int
// value.
int Modulo(std::int64_t value, int divisor) {
    return static_cast<int>((value % divisor + divisor) % divisor);
}

}  // namespace

std::optional<SphereTexture> SphereTexture::Load(std::string_view name, int discWidth, int discHeight) {
    const std::optional<Bytes> file = FileReadData(name);
    if (std::optional<IndexedImage> image = file ? ReadTga(*file) : std::nullopt) {
        return SphereTexture(std::move(*image), discWidth, discHeight);
    }
    // Reached both when there is no file and when `ReadTga` gives no image.
    ReportMissingFile(name);
    return std::nullopt;
}

SphereTexture::SphereTexture(IndexedImage image, int discWidth, int discHeight) : image_(std::move(image)) {
    // A radius would be 0 here and `MapRows` would have nothing to map, so the disc and the lookup
    // stay empty.
    if (discWidth < 2 || discHeight < 2) return;
    disc_ = {0, 0, discWidth, discHeight};
    lookup_.resize(static_cast<std::size_t>(discWidth) * discHeight);
    for (int rise = 0; rise < discHeight / 2; ++rise) MapRows(rise);
}

// The visible hemisphere covers the first half of the texture's width.
double SphereTexture::Column(double longitude) const {
    // For a width of 256, longitude -Pi/2 gives column 0, 0 gives 64 and Pi/2 gives 128.
    const int quarter = image_.width / 4;
    return quarter * longitude / QuarterTurn + quarter;
}

double SphereTexture::Row(double latitude) const {
    // Row 0 is the north pole. For a height of 128 the equator is row 64, and the south pole gives
    // 128, one past the last row.
    const int half = image_.height / 2;
    return half - half * latitude / QuarterTurn;
}

// The rows that far above and below the equator. The four quarters of the disc share their angles.
void SphereTexture::MapRows(int rise) {
    const int radiusX = disc_.w / 2;
    const int radiusY = disc_.h / 2;
    const double dy = static_cast<double>(rise) / radiusY;
    // `rise` stays below the radius, so the angle is less than a quarter turn and the row stays
    // within the image.
    const double latitude = std::asin(dy);
    for (int reach = 0; reach < radiusX; ++reach) {
        const double dx = static_cast<double>(reach) / radiusX;
        const double squaredDistance = dx * dx + dy * dy;
        // The distance only grows along the row, so the rest lies outside and keeps its 0. This
        // also keeps the square root below from being 0.
        if (squaredDistance >= 1) break;
        // The root is the depth of the sphere's surface at this point. On the equator at dx 0.6 it
        // is 0.8, and atan(0.75) is about 0.64, which is column 90 of 256.
        const double longitude = std::atan(dx / std::sqrt(1 - squaredDistance));
        for (const int north : {1, -1}) {
            const int rowStart = image_.width * static_cast<int>(Row(north * latitude));
            // Points at the centre column of the row. `reach` and `rise` stay below the radii, so
            // neither sign leaves the table, and row 0 and column 0 of the disc stay unmapped.
            std::uint32_t* middle = &lookup_[(radiusY - north * rise) * disc_.w + radiusX];
            middle[reach] = rowStart + static_cast<int>(Column(longitude));
            middle[-reach] = rowStart + static_cast<int>(Column(-longitude));
        }
    }
}

void SphereTexture::SetRotation(double angle) {
    // A whole turn is the image's width. With 256 columns, Pi/2 gives 64 and -Pi/2 gives 192, so
    // the result is never negative and stays below the width.
    rotation_ = Modulo(Saturate((image_.width / 2) * angle / Pi), image_.width);
}

void SphereTexture::SetKeyColour(Pixel colour) {
    keyColour_ = colour;
    EnableKeyColour();
}

void SphereTexture::AdjustPaletteEntry(std::uint8_t index, Levels by) {
    const Levels c = Unpack(image_.palette[index]);
    SetPaletteEntry(index, Pack({ClampLevel(c.red + by.red), ClampLevel(c.green + by.green),
                                 ClampLevel(c.blue + by.blue)}));
}

// Calls paint(pixel, colour index) for the pixels of the disc that lie in `part` of its square.
template <class Paint>
void SphereTexture::ForEachPixel(ScreenBuffer& destination, int x, int y, const Rect& part,
                                 Paint paint) const {
    const Rect visible = Intersection({SatAdd(x, part.x), SatAdd(y, part.y), part.w, part.h}, ScreenRect);
    const std::span<const std::uint8_t> texels = image_.texels;
    for (int line = visible.y; line < visible.y + visible.h; ++line) {
        // The lookup is indexed from the disc's own corner, so the clipped part is skipped: a disc
        // at x -10 starts with its column 10.
        const std::uint32_t* entry = lookup_.data() + (line - y) * disc_.w + (visible.x - x);
        for (Pixel& pixel : RowOf(destination, visible, line)) {
            const std::uint32_t seen = *entry++;
            if (seen == 0) continue;
            const std::size_t turned = seen + rotation_;
            // One subtraction is enough, since both parts of the sum are below the texel count.
            // With 32768 texels, 32700 + 200 wraps to 132.
            paint(pixel, texels[turned < texels.size() ? turned : turned - texels.size()]);
        }
    }
}

void SphereTexture::Draw(ScreenBuffer& destination, int x, int y) const {
    ForEachPixel(destination, x, y, disc_, [this](Pixel& pixel, int index) {
        const Pixel colour = image_.palette[index];
        // The key is compared as a colour, so all palette entries of that colour are left out,
        // whatever their index.
        if (!keyEnabled_ || colour != keyColour_) pixel = colour;
    });
}

void SphereTexture::DrawBlended(ScreenBuffer& destination, int x, int y, float alpha) const {
    // With no share for the destination this is a plain draw, which does heed whether the key is
    // enabled.
    if (alpha <= 0) return Draw(destination, x, y);
    if (alpha >= 1) return;
    // Each pair of levels is mixed once here, so the pixels need only table reads. At alpha 0.5,
    // 20 over 10 gives 20 - 0.5 * 10 = 15.
    std::array<std::array<int, MaxLevel + 1>, MaxLevel + 1> mixed{};
    for (int over = 0; over <= MaxLevel; ++over) {
        for (int under = 0; under <= MaxLevel; ++under)
            mixed[over][under] = Saturate(over - double{alpha} * (over - under));
    }
    ForEachPixel(destination, x, y, disc_, [&](Pixel& pixel, int index) {
        if (image_.palette[index] == keyColour_) return;
        const Levels over = Unpack(image_.palette[index]);
        const Levels under = Unpack(pixel);
        pixel =
            Pack({mixed[over.red][under.red], mixed[over.green][under.green], mixed[over.blue][under.blue]});
    });
}

void SphereTexture::DrawShaded(ScreenBuffer& destination, int x, int y, Pixel tint) const {
    // The index divided by 8 is the tint's level: 0 to 7 leave the pixel as it is, and 255 gives
    // 31.
    ForEachPixel(destination, x, y, {1, 0, disc_.w - 1, disc_.h - 1}, [&](Pixel& pixel, int index) {
        if (tint == 0) {
            pixel = image_.palette[index];
        } else if (const int level = index >> 3) {
            pixel = Tint(pixel, tint, level);
        }
    });
}

void SphereTexture::Fill(std::uint8_t index) { std::ranges::fill(image_.texels, index); }

void SphereTexture::PlotTexel(int u, int v, std::uint8_t index) {
    std::int64_t column = u;
    std::int64_t row = v;
    // Going over a pole comes out half a turn away. With a height of 128, row -3 becomes 3 and row
    // 130 becomes 125. A row that is still outside after one reflection is dropped.
    if (row < 0 || row >= image_.height) {
        column += image_.width / 2;
        row = row < 0 ? -row : 2 * image_.height - row - 1;
        if (row < 0 || row >= image_.height) return;
    }
    column = Modulo(column, image_.width);
    std::uint8_t& texel = image_.texels[row * image_.width + column];
    // Painting index 0 over other texels therefore clears only the even columns.
    if (texel == 0 || column % 2 == 0) texel = index;
}

// The disc is round in texels and not on the sphere, so it spans the same number of columns at
// every latitude. The image's height stands for Pi: with 128 rows, a radius of Pi/8 is 16 texels.
// A negative radius paints nothing.
void SphereTexture::PaintDisc(double longitude, double latitude, std::uint8_t index, double radiusAngle) {
    const int u = Modulo(Saturate(Column(longitude)), image_.width);
    const int v = Saturate(Row(latitude));
    // Half a turn reaches round the whole sphere.
    int extent = std::min(Saturate(radiusAngle * image_.height / Pi), image_.height);
    if (extent < 0) return;
    // The midpoint circle, filled by crossing lines.
    for (int i = 0, error = 3 - 2 * extent; i <= extent; ++i) {
        for (int j = -extent; j <= extent; ++j) {
            // Draws the columns and the rows at distance `i` on both sides of the centre. Many
            // texels are plotted more than once, which changes nothing, because repeating the same
            // index gives the same result.
            for (int side : {i, -i}) {
                PlotTexel(u + side, SatAdd(v, j), index);
                PlotTexel(u + j, SatAdd(v, side), index);
            }
        }
        // The error tells whether the outline steps inwards. From extent 3 it runs -3, 3, 5, so
        // the lines for `i` 0, 1 and 2 reach 3, 3 and 2 texels, and then `i` passes `extent`.
        if (error < 0) {
            error += 4 * i + 6;
        } else {
            error += 4 * (i - extent) + 10;
            --extent;
        }
    }
}

}  // namespace vanteris
