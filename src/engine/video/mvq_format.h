#pragma once

// The container of .mvq pictures and clips, as docs/formats/mvq.md lays it out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace vanteris {

constexpr int MvqWidth = 640;
constexpr int MvqHeight = 480;
constexpr int MvqPixelCount = MvqWidth * MvqHeight;
constexpr int MvqBlockSide = 8;

constexpr std::size_t MvqFrameCountOffset = 16;
constexpr std::size_t MvqFileHeaderSize = 64;
constexpr std::size_t MvqChunkHeaderSize = 4;
constexpr std::size_t MvqSubChunkHeaderSize = 8;
constexpr std::size_t MvqFrameHeaderSize = 24;
constexpr std::string_view MvqOverlayTag = "IA";
// Of a still's video sub-chunk, header included.
constexpr std::size_t MvqLargestStill = 350'004;

constexpr std::size_t MvqPadded(std::size_t size) { return (size + 3) & ~std::size_t{3}; }

// Offsets count from the start of this header.
struct MvqFrameHeader {
    std::int32_t quality = 0;  // negated in an intra frame
    std::uint32_t modeOffset = 0;
    std::uint32_t motionOffset = 0;
    std::uint32_t indexOffset = 0;
    std::uint32_t coefOffset = 0;
    std::uint32_t coefEnd = 0;
};

template <class Image>
void Fields(Image& image, MvqFrameHeader& header) {
    image.Int32(header.quality);
    image.Int32(header.modeOffset);
    image.Int32(header.motionOffset);
    image.Int32(header.indexOffset);
    image.Int32(header.coefOffset);
    image.Int32(header.coefEnd);
}

struct MvqFrameChunk {
    ByteView video;                   // for `MvqDecodeFrame`
    std::optional<ByteView> overlay;  // for `CompositeOverlay`
    std::size_t step = 0;             // from the start of this chunk to the start of the next
};

// 0 when the header is cut short.
std::uint32_t MvqFrameCount(ByteView file);

// The chunk at the start of `bytes`; nothing when its sizes do not fit. Only in a file's first frame is the
// overlay followed by padding.
std::optional<MvqFrameChunk> MvqReadFrameChunk(ByteView bytes, bool firstFrame);

// Reads 4-bit values, the low half of each byte first. Past the end it gives zeros.
class MvqNibbleReader {
public:
    explicit MvqNibbleReader(ByteView bytes) : bytes_(bytes) {}

    bool Ok() const { return position_ <= 2 * bytes_.size(); }

    int Next() {
        const std::size_t position = position_++;
        return position / 2 < bytes_.size() ? bytes_[position / 2] >> (position % 2 * 4) & 15 : 0;
    }

private:
    ByteView bytes_;
    std::size_t position_ = 0;
};

}  // namespace vanteris
