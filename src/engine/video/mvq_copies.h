#pragma once

// Where copied pieces come from. Places are pixel numbers, row x 640 + column: a rectangle that runs over
// the edge of a row goes on in the neighbouring row.

#include <cstdint>
#include <span>

namespace vanteris {

// From `AntiTranspose` on, the source rectangle is the piece turned on its side.
enum class MvqTransform {
    Identity,
    MirrorX,
    MirrorY,
    Rotate180,
    AntiTranspose,
    Rotate90Cw,
    Rotate90Ccw,
    Transpose,
};

// A block or a part of one.
struct MvqPiece {
    int place;
    int width;
    int height;
};

// The three tables of 4096 displacements, as differences of pixel numbers.
int MvqSpiralTable(int index);  // rings of growing size that fill -31..32 both ways
int MvqVector64(int index);     // -32..31 both ways
int MvqVector128(int index);    // -64..63 across, -25..6 down

// Fills the piece from the rectangle that starts at `source`, which is read whole before anything is written.
// False when that rectangle leaves the frame.
bool MvqCopy(std::span<const std::uint16_t> from, int source, MvqTransform transform,
             std::span<std::uint16_t> to, MvqPiece piece);

}  // namespace vanteris
