/*
 * Turns table indexes into displacements between pixels, and copies small pieces from one place to
 * another, optionally mirrored or turned. Positions and displacements are plain pixel numbers, so
 * a transform comes down to two signed steps through the source.
 */
#include "engine/video/mvq_copies.h"

#include <algorithm>
#include <array>

#include "engine/video/mvq_format.h"

namespace vanteris {
namespace {

constexpr int Offset(int dx, int dy) { return dy * MvqWidth + dx; }

constexpr auto Spiral = [] {
    std::array<std::int16_t, 4096> table{};
    auto next = table.begin();
    const auto add = [&](int dx, int dy) { *next++ = static_cast<std::int16_t>(Offset(dx, dy)); };
    // Ring `high` is the border of the square from `low` to `high`, with 8 * high - 4 places; 32
    // rings give 4096. The first ring yields 1, 0, 640 and 641.
    for (int high = 1; high <= 32; ++high) {
        const int low = 1 - high;
        for (int y = high - 1; y >= low; --y) add(high, y);
        for (int x = high - 1; x >= low; --x) add(x, low);
        for (int y = low + 1; y <= high; ++y) add(low, y);
        for (int x = low + 1; x <= high; ++x) add(x, high);
    }
    return table;
}();

// The move in the source for one pixel to the right, and for one pixel down, in the piece.
struct Steps {
    int across;
    int down;
};
// Indexed by `MvqTransform`, so the order must match the enumeration.
constexpr Steps TransformSteps[] = {
    {1, MvqWidth},   {-1, MvqWidth}, {1, -MvqWidth}, {-1, -MvqWidth},
    {-MvqWidth, -1}, {-MvqWidth, 1}, {MvqWidth, -1}, {MvqWidth, 1},
};

template <int Width>
void CopyRows(const std::uint16_t* corner, Steps steps, std::uint16_t* to, int height) {
    // The whole piece is buffered first, since source and target may overlap in the same frame.
    std::array<std::array<std::uint16_t, Width>, MvqBlockSide> rows;
    for (int y = 0; y < height; ++y) {
        if (steps.across == 1) {
            for (int x = 0; x < Width; ++x) rows[y][x] = corner[y * steps.down + x];
        } else {
            for (int x = 0; x < Width; ++x) rows[y][x] = corner[y * steps.down + x * steps.across];
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < Width; ++x) to[Offset(x, y)] = rows[y][x];
    }
}

}  // namespace

int MvqSpiralTable(int index) { return Spiral[index]; }
// Index 0 is (31, 31) and index 4095 is (-32, -32).
int MvqVector64(int index) { return Offset(31 - index % 64, 31 - index / 64); }
int MvqVector128(int index) { return Offset(63 - index % 128, 6 - index / 128); }

bool MvqCopy(std::span<const std::uint16_t> from, int source, MvqTransform transform,
             std::span<std::uint16_t> to, MvqPiece piece) {
    const Steps steps = TransformSteps[static_cast<int>(transform)];
    const int across = steps.across * (piece.width - 1);
    const int down = steps.down * (piece.height - 1);
    // `source` is the lowest pixel number of the rectangle, while `corner` is where the piece's
    // first pixel comes from. For an 8 x 8 `MirrorX`, `corner` is source + 7 and `last` is source
    // + 4487.
    const int corner = source - std::min(across, 0) - std::min(down, 0);
    const int last = corner + std::max(across, 0) + std::max(down, 0);
    if (source < 0 || last >= std::ssize(from)) return false;

    // Widths other than 8 and 4 are copied as 2, and the target place is not checked, so the
    // caller must pass a piece that fits.
    const auto copy = piece.width == 8 ? CopyRows<8> : piece.width == 4 ? CopyRows<4> : CopyRows<2>;
    copy(&from[corner], steps, &to[piece.place], piece.height);
    return true;
}

}  // namespace vanteris
